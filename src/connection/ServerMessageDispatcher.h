#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace simdjson::dom {
class element;
}

Q_DECLARE_LOGGING_CATEGORY(lcDispatch)

namespace tuneloft {

namespace wire {
using Value = simdjson::dom::element; // as in protocol/FrameReader.h
}

class FrameDecoding;
class FrameReader;

// Frames from this size on are decoded on a worker thread; the UI thread only applies them.
inline constexpr qsizetype kBackgroundDecodeBytes = 128 * 1024;

// Applies each frame the player sends to the controllers. It knows no key of its own: each
// feature adds its keys at wiring time (onKey), each with its rank in one fixed handling order,
// whatever their order in the frame, because some read what an earlier one wrote (the admin
// flag before the session state). A wrong-typed value stops the frame at that key; what was
// applied before it stays.
//
// A frame is decoded first, straight into the values the controllers keep, and then applied
// in one step; decoding touches no controller, so it may run on another thread.
class ServerMessageDispatcher
{
public:
    class Decoded;

    // What a key's value does to the controllers, run on the UI thread; empty for nothing.
    using Apply = std::function<void()>;
    // Reads a key's value, perhaps on a worker thread, so it touches no controller. A wrong
    // type throws TypeError (as the wire:: readers of protocol/FrameReader.h do): the frame
    // stops at this key.
    using Decode = std::function<Apply(const wire::Value &)>;

    // Something the UI thread keeps that a key's reading may look at, such as the rows shown,
    // so that unchanged records share their strings. Read in place when the frame is decoded on
    // the UI thread; a worker reads a copy taken when the frame arrived.
    template <class T>
    struct Kept
    {
        int slot = -1;
    };

    // Where a key's reading puts its steps: applied in order, on the UI thread, after the
    // steps of the keys before it. Steps added before a TypeError are still applied.
    class Steps
    {
    public:
        void then(Apply step);
        template <class T>
        const T &kept(Kept<T> k) const
        {
            return *static_cast<const T *>(keptAt(k.slot));
        }

        // A record read field by field: where a field is wrong, the fields read before it are
        // still applied, then the error stops the frame as for any other key.
        template <class Record, class Read, class ApplyRecord>
        void readThenApply(Read read, ApplyRecord apply)
        {
            Record record{};
            try {
                read(record);
            } catch (...) {
                if (typeErrorThrown())
                    then([record, apply] { apply(record); });
                throw;
            }
            then([record = std::move(record), apply] { apply(record); });
        }

        // Internal: what the readings of one frame may look at.
        struct Context;

    private:
        friend class FrameDecoding;
        Steps(Decoded &out, const char *key, const Context &context)
            : m_out(out)
            , m_key(key)
            , m_context(context)
        {
        }
        const void *keptAt(int slot) const;
        // Inside a catch: whether it caught a TypeError (a wrong value, not a failing machine).
        static bool typeErrorThrown();
        Decoded &m_out;
        const char *m_key;
        const Context &m_context;
    };
    // Reads a key's value into steps, perhaps on a worker thread (see Decode).
    using Read = std::function<void(const wire::Value &, Steps &)>;

    // Rank of the keys added without one: after every ranked key, in the order added.
    static constexpr int kUnranked = INT_MAX;

    ServerMessageDispatcher();
    ~ServerMessageDispatcher();

    // Adds a server key at its rank (lower first), at wiring time (before the first frame).
    // The rank, not the order of the calls, places it: features register in any order. A key
    // that is already handled, or a rank already taken, keeps its first handler (a warning
    // says so).
    void onKey(int rank, std::string_view key, Read read);
    // A key whose value is read in one piece, at its rank.
    void onKey(int rank, std::string_view key, Decode decode);

    // The forms without a rank: after every ranked key, in the order they were added.
    void onKey(std::string_view key, Decode decode) { onKey(kUnranked, key, std::move(decode)); }

    // A scalar handed to a setter of target, which outlives the dispatcher. The setter's type
    // picks the reader: int (an integer in the int range), qint64 (an integer), double (a real:
    // an integer there is a type error), bool, QString. For "any number" use the Decode form.
    //     dispatcher.onKey("sleepleft", sleep, &SleepController::setSleepLeft);
    template <class Target, class Arg>
    void onKey(std::string_view key, Target *target, void (Target::*setter)(Arg))
    {
        using T = std::remove_cvref_t<Arg>;
        static_assert(
            std::is_same_v<
                T,
                int> || std::is_same_v<T, qint64> || std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, QString>,
            "a scalar setter takes int, qint64, double, bool or QString; records use a read function");
        onScalarKey(key, std::function<void(T)>([target, setter](T v) { (target->*setter)(std::move(v)); }));
    }

    // A record read by read (perhaps on a worker thread; a wrong field throws TypeError),
    // then handed to a setter of target.
    //     dispatcher.onKey("sleepinfo", &SleepInfo::read, sleep, &SleepController::setSleepInfo);
    template <class Record, class Target, class Arg>
    void onKey(std::string_view key, Record (*read)(const wire::Value &), Target *target, void (Target::*setter)(Arg))
    {
        onKey(key, [read, target, setter](const wire::Value &v) -> Apply {
            return [target, setter, record = read(v)] { (target->*setter)(record); };
        });
    }

    // Registers what a key's reading may look at (see Kept); current is called on the UI
    // thread and returns what the controllers hold now.
    template <class T>
    Kept<T> keep(std::function<const T &()> current)
    {
        return {addKept([current] { return static_cast<const void *>(&current()); },
                        [current] { return std::shared_ptr<const void>(std::make_shared<const T>(current())); })};
    }

    // The keys in the order they are handled.
    std::vector<std::string> keyOrder() const;

    // Decodes and applies the frame now, on the calling thread, ahead of any received frame
    // still waiting. Never throws; problems are reported on the console without quoting the
    // frame.
    void dispatch(const QByteArray &frame);

    // A frame as it arrives: large ones are decoded on a worker thread. Frames are applied in
    // the order they arrived, so a small one never overtakes a large one still decoding.
    void receive(const QString &frame);
    void receive(QByteArray frame);

    // Frames received but not applied yet.
    int pending() const { return int(m_queue.size()); }

    // Internal: a key as it is kept, and a source of Kept values.
    struct Key
    {
        int rank;
        std::string_view name; // in m_names
        Read read;
    };
    struct KeptSource
    {
        std::function<const void *()> current;
        std::function<std::shared_ptr<const void>()> copy;
    };

private:
    struct Slot;
    void onScalarKey(std::string_view key, std::function<void(int)> apply);
    void onScalarKey(std::string_view key, std::function<void(qint64)> apply);
    void onScalarKey(std::string_view key, std::function<void(double)> apply);
    void onScalarKey(std::string_view key, std::function<void(bool)> apply);
    void onScalarKey(std::string_view key, std::function<void(QString)> apply);
    int addKept(std::function<const void *()> current, std::function<std::shared_ptr<const void>()> copy);
    void decodeLater(std::function<QByteArray()> bytes);
    void applyReady();

    // A deque: the names stay where they are while more are added.
    std::deque<std::string> m_names;
    // In handling order.
    std::vector<Key> m_keys;
    std::vector<KeptSource> m_kept;
    std::unique_ptr<FrameReader> m_reader;
    std::deque<std::shared_ptr<Slot>> m_queue;
    // Declared last: destroyed first, so no decode outlives what it reads.
    QObject m_context;
    QThreadPool m_pool;
};

} // namespace tuneloft

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace simdjson::dom {
class element;
}

namespace tuneloft {

class AdminAccess;
namespace wire {
using Value = simdjson::dom::element; // as in protocol/FrameReader.h
}

class AdminController;
class ArtistsController;
class EmojiMessageController;
class EqualizerController;
class FileUploadController;
class FrameReader;
class HomeTvShowController;
class LibraryContentController;
class Navigator;
class NetworkDriveController;
class PlayerStateController;
class PlaylistModel;
class YtController;

// Frames from this size on are decoded on a worker thread; the UI thread only applies them.
inline constexpr qsizetype kBackgroundDecodeBytes = 128 * 1024;

// Applies each frame the player sends to the controllers. Keys are handled in one fixed
// order, whatever their order in the frame, because some read what an earlier one wrote
// (the admin flag before the session state). A wrong-typed value stops the frame at that
// key; what was applied before it stays.
//
// A frame is decoded first, straight into the values the controllers keep, and then applied
// in one step; decoding touches no controller, so it may run on another thread.
//
// Besides its built-in keys, a feature adds its own at wiring time with one line (onKey).
// Those are handled after every built-in key, in the order they were added.
class ServerMessageDispatcher
{
public:
    // The controllers the built-in keys are applied to, handed over by whoever makes the
    // dispatcher; they outlive it. Set once, then only read.
    struct Targets
    {
        std::function<void()> logout;
        AdminAccess *adminAccess = nullptr;
        AdminController *admin = nullptr;
        PlayerStateController *data = nullptr;
        PlaylistModel *playlist = nullptr;
        LibraryContentController *content = nullptr;
        ArtistsController *artists = nullptr;
        EqualizerController *equalizer = nullptr;
        EmojiMessageController *emoji = nullptr;
        FileUploadController *fileUpload = nullptr;
        NetworkDriveController *networkDrive = nullptr;
        HomeTvShowController *tvShow = nullptr;
        YtController *yt = nullptr;
        Navigator *navigator = nullptr;
    };
    class Decoded;

    // What a key's value does to the controllers, run on the UI thread; empty for nothing.
    using Apply = std::function<void()>;
    // Reads a key's value, perhaps on a worker thread, so it touches no controller. A wrong
    // type throws TypeError (as the wire:: readers of protocol/FrameReader.h do): the frame
    // stops at this key.
    using Decode = std::function<Apply(const wire::Value &)>;

    // targets.logout runs when the player announces that it shuts down; adminAccess may be null
    // (the admin flag is then not kept), every other target is required.
    explicit ServerMessageDispatcher(Targets targets);
    ~ServerMessageDispatcher();

    // Adds a server key, at wiring time (before the first frame). Keys added this way run
    // after the built-in ones, in the order they were added; a key that is already handled
    // keeps its first handler (a warning says so).
    void onKey(std::string_view key, Decode decode);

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

    // The keys added with onKey, in their order.
    struct AddedKey
    {
        std::string key;
        Decode decode;
    };

private:
    struct Slot;
    void onScalarKey(std::string_view key, std::function<void(int)> apply);
    void onScalarKey(std::string_view key, std::function<void(qint64)> apply);
    void onScalarKey(std::string_view key, std::function<void(double)> apply);
    void onScalarKey(std::string_view key, std::function<void(bool)> apply);
    void onScalarKey(std::string_view key, std::function<void(QString)> apply);
    void decodeLater(std::function<QByteArray()> bytes);
    void applyReady();

    Targets m_targets;
    // A deque: the keys' texts stay where they are while more are added.
    std::deque<AddedKey> m_added;
    std::unique_ptr<FrameReader> m_reader;
    std::deque<std::shared_ptr<Slot>> m_queue;
    // Declared last: destroyed first, so no decode outlives what it reads.
    QObject m_context;
    QThreadPool m_pool;
};

} // namespace tuneloft

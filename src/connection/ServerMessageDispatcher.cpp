#include "connection/ServerMessageDispatcher.h"

#include "protocol/FrameReader.h"

#include <QRunnable>
#include <QVarLengthArray>

#include <algorithm>
#include <string_view>
#include <utility>

Q_LOGGING_CATEGORY(lcDispatch, "tuneloft.dispatcher")

namespace tuneloft {

using wire::Value;

// What one frame does to the controllers, read ahead: steps applied in order, then the
// problem that stopped the reading, if any.
class ServerMessageDispatcher::Decoded
{
public:
    struct Step
    {
        const char *key;
        std::function<void()> run;
    };

    void then(const char *key, std::function<void()> f) { m_steps.append(Step{key, std::move(f)}); }

    void drop(const QString &why) { m_dropped = why; }
    void stop(const char *key, const char *why)
    {
        m_stoppedAt = key;
        m_why = QString::fromUtf8(why);
    }

    void apply()
    {
        if (!m_dropped.isNull()) {
            qCWarning(lcDispatch).noquote() << "server message dropped:" << m_dropped;
            return;
        }
        for (const Step &step : m_steps) {
            try {
                step.run();
            } catch (const std::exception &e) {
                qCWarning(lcDispatch).noquote() << "server message stopped at" << step.key << "-" << e.what();
                return;
            }
        }
        if (m_stoppedAt)
            qCWarning(lcDispatch).noquote() << "server message stopped at" << m_stoppedAt << "-" << m_why;
    }

private:
    QVarLengthArray<Step, 4> m_steps; // most frames carry a key or two: no allocation
    QString m_dropped;
    const char *m_stoppedAt = nullptr;
    QString m_why;
};

// What the readings of one frame may look at: on the UI thread the controllers' own values,
// on a worker the copies taken when the frame arrived.
struct ServerMessageDispatcher::Steps::Context
{
    const std::vector<KeptSource> *sources;
    const std::vector<std::shared_ptr<const void>> *copies; // null on the UI thread
};

void ServerMessageDispatcher::Steps::then(Apply step)
{
    m_out.then(m_key, std::move(step));
}

const void *ServerMessageDispatcher::Steps::keptAt(int slot) const
{
    return m_context.copies ? (*m_context.copies)[std::size_t(slot)].get()
                            : (*m_context.sources)[std::size_t(slot)].current();
}

bool ServerMessageDispatcher::Steps::typeErrorThrown()
{
    try {
        throw;
    } catch (const TypeError &) {
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

using Decoded = ServerMessageDispatcher::Decoded;
using Keys = std::vector<ServerMessageDispatcher::Key>;
using Context = ServerMessageDispatcher::Steps::Context;

// Few keys, short names: a scan beats hashing a frame's keys.
int indexOf(std::string_view key, const Keys &keys)
{
    const int n = int(keys.size());
    for (int i = 0; i < n; ++i) {
        if (keys[std::size_t(i)].name == key)
            return i;
    }
    return -1;
}

} // namespace

// Reads one frame into out; a friend of Steps, whose constructor is private.
class FrameDecoding
{
public:
    static void decodeInto(Decoded &out, const Keys &keys, const Context &context, FrameReader &reader,
                           const char *data, qsizetype size, qsizetype capacity)
    {
        Value root;
        QString error;
        if (!reader.read(data, std::size_t(size), std::size_t(capacity), &root, &error)) {
            out.drop(error);
            return;
        }
        // One pass over the members; a frame may be large. A repeated key counts once, first.
        QVarLengthArray<bool, 64> seen(qsizetype(keys.size()));
        std::fill(seen.begin(), seen.end(), false);
        QVarLengthArray<std::pair<int, Value>, 8> present; // most frames carry a key or two
        for (const simdjson::dom::key_value_pair member : wire::Object(root)) {
            const int i = indexOf(member.key, keys);
            if (i < 0 || seen[i])
                continue;
            seen[i] = true;
            present.append({i, member.value});
        }
        std::sort(present.begin(), present.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[i, value] : present) {
            const ServerMessageDispatcher::Key &k = keys[std::size_t(i)];
            // Names are kept NUL-terminated (std::string in a deque).
            const char *key = k.name.data();
            try {
                ServerMessageDispatcher::Steps steps(out, key, context);
                k.read(value, steps);
            } catch (const std::exception &e) {
                // A wrong type, or out of memory on a huge value: the frame stops here, never a crash.
                out.stop(key, e.what());
                return;
            }
        }
    }
};

namespace {

Decoded decode(const Keys &keys, const Context &context, FrameReader &reader, const QByteArray &frame)
{
    Decoded out;
    try {
        FrameDecoding::decodeInto(out, keys, context, reader, frame.constData(), frame.size(), frame.capacity());
    } catch (const std::exception &e) {
        out.drop(QString::fromUtf8(e.what()));
    }
    reader.trim();
    return out;
}

} // namespace

struct ServerMessageDispatcher::Slot
{
    std::optional<Decoded> decoded;
    bool large = false;
};

ServerMessageDispatcher::ServerMessageDispatcher()
    : m_reader(std::make_unique<FrameReader>())
{
    // One worker: large frames are rare, and one at a time bounds the memory they take.
    m_pool.setMaxThreadCount(1);
}

ServerMessageDispatcher::~ServerMessageDispatcher()
{
    m_pool.waitForDone();
}

void ServerMessageDispatcher::onKey(int rank, std::string_view key, Read read)
{
    const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    if (indexOf(key, m_keys) >= 0) {
        qCWarning(lcDispatch).noquote() << "server key" << name << "is handled already; the new handler is not used";
        return;
    }
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), rank,
                                     [](int r, const Key &k) { return r < k.rank; });
    if (rank != kUnranked && at != m_keys.begin() && std::prev(at)->rank == rank) {
        const std::string_view other = std::prev(at)->name;
        qCWarning(lcDispatch).noquote() << QStringLiteral("server key %1 asks for the rank of %2; it is not used")
                                               .arg(name, QString::fromUtf8(other.data(), qsizetype(other.size())));
        return;
    }
    m_names.emplace_back(key);
    m_keys.insert(at, Key{rank, m_names.back(), std::move(read)});
}

void ServerMessageDispatcher::onKey(int rank, std::string_view key, Decode decode)
{
    onKey(rank, key, Read([decode = std::move(decode)](const wire::Value &v, Steps &out) {
              if (Apply apply = decode(v))
                  out.then(std::move(apply));
          }));
}

int ServerMessageDispatcher::addKept(std::function<const void *()> current,
                                     std::function<std::shared_ptr<const void>()> copy)
{
    m_kept.push_back({std::move(current), std::move(copy)});
    return int(m_kept.size()) - 1;
}

std::vector<std::string> ServerMessageDispatcher::keyOrder() const
{
    std::vector<std::string> order;
    order.reserve(m_keys.size());
    for (const Key &k : m_keys)
        order.emplace_back(k.name);
    return order;
}

namespace {

// The scalar forms: the value read as the setter takes it, the key named in any error.
template <class T, class Read>
ServerMessageDispatcher::Decode scalar(std::string_view key, std::function<void(T)> apply, Read read)
{
    return [key = std::string(key), apply = std::move(apply), read](const Value &v) -> ServerMessageDispatcher::Apply {
        return [apply, value = read(v, key.c_str())] { apply(value); };
    };
}

} // namespace

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(int)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::int32(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(qint64)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::integer(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(double)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::finiteReal(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(bool)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::boolean(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(QString)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::text(v, k); }));
}

void ServerMessageDispatcher::dispatch(const QByteArray &frame)
{
    decode(m_keys, {&m_kept, nullptr}, *m_reader, frame).apply();
}

void ServerMessageDispatcher::receive(const QString &frame)
{
    if (frame.size() < kBackgroundDecodeBytes) {
        // The one copy: UTF-16 to UTF-8. toUtf8() leaves room for the parser's padding in
        // practice, so the parser reads these bytes where they are.
        receive(frame.toUtf8());
        return;
    }
    // Large: even the conversion happens on the worker (the text is shared, not copied).
    decodeLater([frame] { return frame.toUtf8(); });
}

void ServerMessageDispatcher::receive(QByteArray frame)
{
    if (frame.size() >= kBackgroundDecodeBytes) {
        decodeLater([frame = std::move(frame)] { return frame; });
        return;
    }
    if (m_queue.empty()) {
        dispatch(frame);
        return;
    }
    // Behind a large frame: decoded now, applied after it.
    auto slot = std::make_shared<Slot>();
    slot->decoded = decode(m_keys, {&m_kept, nullptr}, *m_reader, frame);
    m_queue.push_back(std::move(slot));
}

void ServerMessageDispatcher::decodeLater(std::function<QByteArray()> bytes)
{
    auto slot = std::make_shared<Slot>();
    slot->large = true;
    m_queue.push_back(slot);
    QObject *context = &m_context;
    const Keys *keys = &m_keys;
    const std::vector<KeptSource> *sources = &m_kept;
    std::vector<std::shared_ptr<const void>> copies;
    copies.reserve(m_kept.size());
    for (const KeptSource &source : m_kept)
        copies.push_back(source.copy());
    m_pool.start([this, context, keys, sources, copies = std::move(copies), slot, bytes = std::move(bytes)]() mutable {
        // The worker's own reader; its buffers go when the pool lets the idle thread end.
        thread_local FrameReader reader;
        auto decoded = std::make_shared<Decoded>(decode(*keys, {sources, &copies}, reader, bytes()));
        // Released before the UI thread applies: a model changing one row would otherwise copy
        // its whole list, still shared with this copy.
        copies.clear();
        bytes = {};
        QMetaObject::invokeMethod(
            context,
            [this, slot, decoded] {
                slot->decoded = std::move(*decoded);
                applyReady();
            },
            Qt::QueuedConnection);
    });
}

void ServerMessageDispatcher::applyReady()
{
    while (!m_queue.empty() && m_queue.front()->decoded) {
        std::shared_ptr<Slot> slot = std::move(m_queue.front());
        m_queue.pop_front();
        slot->decoded->apply();
        // What the controllers did not keep of a large frame is freed on the worker.
        if (slot->large)
            m_pool.start([slot = std::move(slot)]() mutable { slot.reset(); });
    }
}

} // namespace tuneloft

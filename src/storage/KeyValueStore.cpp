/*
 * Holds a JSON object in memory as a list of entries and mirrors it to a file through a pool of
 * one thread. The first read runs on whichever thread claims it and replaces the entries in one
 * go. A write changes an entry, marks the store dirty and arms a timer; the timer starts a flush,
 * which serialises a snapshot on the writer. The writer leaves its result in a locked list, and
 * the store's own thread collects it, calls the waiting callbacks and starts the next flush if one
 * was held back. At most one flush is in flight, and apart from that list the flush state belongs
 * to the store's thread.
 */
#include "storage/KeyValueStore.h"

#include "storage/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStore, "tuneloft.store")

namespace tuneloft {

// The outcome of one read, built apart from the store so that the writer thread can fill it
// without touching members. The defaults describe a missing file: no entries, state Read, and
// therefore writable.
struct KeyValueStore::Loaded
{
    std::vector<Entry> entries;
    OpenState state = OpenState::Read;
    QString keptAside;
    QString problem;
};

// The first read, shared by the writer and the interface thread: whichever claims it first reads.
struct KeyValueStore::Opening
{
    std::atomic_bool claimed{false};
    QMutex lock;
    QWaitCondition loadedCondition;
    std::shared_ptr<Loaded> loaded;

    // exchange returns the old flag, so the first caller gets true and a later one false. Whoever
    // gets true must load the file, and the writer must also call finish, or wait() would block
    // for good.
    bool claim() { return !claimed.exchange(true); }
    void finish(std::shared_ptr<Loaded> result)
    {
        QMutexLocker guard(&lock);
        loaded = std::move(result);
        loadedCondition.wakeAll();
    }
    std::shared_ptr<Loaded> result()
    {
        QMutexLocker guard(&lock);
        return loaded;
    }
    std::shared_ptr<Loaded> wait()
    {
        QMutexLocker guard(&lock);
        // The loop covers a spurious wake-up as well as a result that arrived before the wait
        // began.
        while (!loaded)
            loadedCondition.wait(&lock);
        return loaded;
    }
};

namespace {

// Reads the whole file; errno tells why when it could not.
bool readWhole(const QString &path, QByteArray *bytes, int *code)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *code = errno;
        return false;
    }
    // Zeroed, so that after a failed fstat the mode does not look like a folder and errno is the
    // code reported.
    struct stat st
    {
    };
    // Opening a folder read-only succeeds, so it has to be recognised here. The code is stored
    // before close, which may change errno.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        *code = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return false;
    }
    // The size is just a hint for the allocation; the loop reads until read returns 0, so a file
    // that grew or shrank meanwhile is still taken to its end.
    bytes->reserve(qsizetype(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *code = errno;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes->append(buffer, n);
    }
    ::close(fd);
    return true;
}

} // namespace

KeyValueStore::KeyValueStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , m_dir(directory)
{
    m_writer.setMaxThreadCount(1); // one writer keeps the writes in order
    m_writer.setExpiryTimeout(-1);
    m_flushTimer.setSingleShot(true);
    // The timer fires once, so a tick that comes during a flush is remembered in m_flushWanted and
    // made good by finishFlush. Starting a second flush here would break the rule of one at a
    // time.
    connect(&m_flushTimer, &QTimer::timeout, this, [this] {
        if (m_inFlight)
            m_flushWanted = true;
        else
            startFlush();
    });
}

KeyValueStore::~KeyValueStore()
{
    // What waits to settle still reaches the disk; nobody is left to hear how it went.
    m_closing = true;
    waitForWrites();
}

QString KeyValueStore::filePath() const
{
    return QDir(m_dir).filePath(QStringLiteral("store.json"));
}

QString KeyValueStore::reasonFor(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return tr("the disk is full");
    case EROFS:
        return tr("the data folder is read-only");
    case EACCES:
    case EPERM:
        return tr("the remote is not allowed to use its data folder");
    case EISDIR:
        return tr("store.json is a folder, not a file");
    case ENOTDIR:
        return tr("a file stands where the data folder should be");
    case EIO:
        return tr("the disk reported an error");
    default:
        return tr("the system said: %1").arg(QString::fromLocal8Bit(std::strerror(code)));
    }
}

// Static and given its paths, so it can run on the writer or on the interface thread. It also
// tidies the folder before reading, and leaves the choice of whether saving is allowed to the
// state it returns.
std::shared_ptr<KeyValueStore::Loaded> KeyValueStore::load(const QString &dir, const QString &path)
{
    auto loaded = std::make_shared<Loaded>();
    if (QFileInfo::exists(dir)) {
        QString error;
        if (!makePrivateDirectory(dir, &error))
            qCWarning(lcStore) << error;
        // A save killed half-way leaves its temporary file; the secrets' ones hold old secrets.
        const int removed = removeLeftoverTemporaries(dir,
                                                      {QStringLiteral("store.json"), QStringLiteral("secrets.json")});
        if (removed > 0)
            qCInfo(lcStore) << "removed" << removed << "temporary files of an interrupted save";
        // Files an earlier version wrote with the umask's modes become private too.
        for (const QString &name : {QStringLiteral("store.json"), QStringLiteral("secrets.json")}) {
            const QString file = QDir(dir).filePath(name);
            if (QFileInfo(file).isFile())
                QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    if (!QFileInfo::exists(path))
        return loaded;
    QByteArray bytes;
    int code = 0;
    if (!readWhole(path, &bytes, &code)) {
        loaded->problem = reasonFor(code);
        qCWarning(lcStore) << "cannot read the store:" << std::strerror(code)
                           << "- keeping it, not saving this session";
        loaded->state = OpenState::Unreadable;
        return loaded;
    }
    Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    // Frees the raw text before the entries are built, so a large store is not held in both forms
    // for longer than needed.
    bytes = QByteArray();
    if (!doc.is_discarded() && doc.is_object()) {
        loaded->entries.reserve(doc.size());
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            // A long list of texts (the watched list) is decoded here, not on the interface thread.
            std::optional<QStringList> texts;
            const Json &v = it.value();
            // An empty array passes all_of too and gets an empty list, not a missing one. The
            // texts must be copied before the value is moved into its entry below.
            if (v.is_array() && std::all_of(v.begin(), v.end(), [](const Json &e) { return e.is_string(); })) {
                texts.emplace();
                texts->reserve(qsizetype(v.size()));
                for (const Json &e : v)
                    texts->append(qstr(e.get_ref<const std::string &>()));
            }
            loaded->entries.push_back(
                {it.key(), std::make_shared<const Json>(std::move(it.value())), {}, std::move(texts)});
        }
        return loaded;
    }
    const QString aside = path + QStringLiteral(".corrupt-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // QFile::rename refuses to replace an existing file. The name is exact to the second, so a
    // second damaged store within the same second takes the other branch and is left in place.
    if (QFile::rename(path, aside)) {
        qCWarning(lcStore) << "the store was not a JSON object; moved it aside to" << aside << "and started empty";
        loaded->state = OpenState::KeptAside;
        loaded->keptAside = aside;
    } else {
        // Never overwrite what we could not move aside.
        qCWarning(lcStore) << "the store was not a JSON object and could not be moved aside;"
                           << "starting empty without saving";
        loaded->state = OpenState::DamagedNotMoved;
    }
    return loaded;
}

// Replaces the entries whole, so it has to run before the first write; a value noted earlier would
// vanish from memory.
void KeyValueStore::take(Loaded &loaded)
{
    m_entries = std::move(loaded.entries);
    m_openState = loaded.state;
    m_keptAside = loaded.keptAside;
    m_openProblem = loaded.problem;
    m_writable = m_openState == OpenState::Read || m_openState == OpenState::KeptAside;
}

// DamagedNotMoved returns true as well, so true does not promise that writes will land; writable()
// tells that.
bool KeyValueStore::open()
{
    take(*load(m_dir, filePath()));
    return m_openState != OpenState::Unreadable;
}

// finishOpen is posted from two sides, by the writer when it has read and by the timer below, and
// whichever finds a result first completes the opening. The job holds its own reference to the
// shared state, so that state outlives the reset in finishOpen.
void KeyValueStore::openInBackground(std::function<void()> done)
{
    auto opening = std::make_shared<Opening>();
    m_opening = opening;
    m_openDone = std::move(done);
    m_writer.start([this, opening, dir = m_dir, path = filePath()] {
        if (!opening->claim())
            return; // read on the interface thread already
        opening->finish(load(dir, path));
        QMetaObject::invokeMethod(this, &KeyValueStore::finishOpen, Qt::QueuedConnection);
    });
    // The first turn of the event loop takes a small store however far the writer got.
    QTimer::singleShot(0, this, &KeyValueStore::finishOpen);
}

void KeyValueStore::finishOpen()
{
    if (!m_opening)
        return;
    std::shared_ptr<Loaded> loaded = m_opening->result();
    // A missing file has size 0 and is handled here. At 2,000,000 bytes the store is still read or
    // waited for; at 2,000,001 this call returns and the writer's own call finishes the job. If
    // the writer completes between the two checks, claim fails and wait returns at once.
    if (!loaded && QFileInfo(filePath()).size() <= kReadHereBytes)
        loaded = m_opening->claim() ? load(m_dir, filePath()) : m_opening->wait();
    if (!loaded)
        return; // a large store: the writer hands it over when it is done
    // Cleared before done runs, so the other posted call finds nothing to do and done runs once.
    m_opening.reset();
    take(*loaded);
    if (auto done = std::exchange(m_openDone, {}))
        done();
}

const Json *KeyValueStore::value(const char *key) const
{
    for (const Entry &e : m_entries) {
        if (e.key == key)
            return e.value.get();
    }
    return nullptr;
}

// The pointer leads into the entry itself, so it must not be kept across a write: that key's write
// drops the list, and adding a new key may move the entries.
const QStringList *KeyValueStore::texts(const char *key) const
{
    for (const Entry &e : m_entries) {
        if (e.key == key)
            return e.texts ? &*e.texts : nullptr;
    }
    return nullptr;
}

// Finds the entry or appends an empty one, which the caller must give a value or a producer before
// the next flush. The decoded texts are dropped because they would no longer match the new value.
// The reference holds until another key is appended.
KeyValueStore::Entry &KeyValueStore::entry(const std::string &key)
{
    for (Entry &e : m_entries) {
        if (e.key == key) {
            e.texts.reset();
            return e;
        }
    }
    m_entries.push_back({key, {}, {}, {}});
    return m_entries.back();
}

void KeyValueStore::write(const char *key, Json value, Done done, Timing timing)
{
    Entry &e = entry(key);
    // A fresh object instead of a change in place: a snapshot on the writer may still share the
    // old one.
    e.value = std::make_shared<const Json>(std::move(value));
    e.produce = {};
    noteWrite(std::move(done), timing, {key});
}

void KeyValueStore::write(std::vector<std::pair<std::string, Json>> values, Done done)
{
    std::vector<std::string> keys;
    for (auto &[key, value] : values) {
        Entry &e = entry(key);
        e.value = std::make_shared<const Json>(std::move(value));
        e.produce = {};
        keys.push_back(key);
    }
    noteWrite(std::move(done), Timing::Now, keys);
}

void KeyValueStore::writeProduced(const char *key, Producer produce, Done done, Timing timing)
{
    // The producer stays in the entry and runs again at each flush until another write replaces
    // it, even when a different key caused the flush. It must therefore be repeatable and use data
    // that is fit for the writer thread.
    Entry &e = entry(key);
    e.value.reset();
    e.produce = std::move(produce);
    noteWrite(std::move(done), timing, {key});
}

// Keys are noted once, callbacks each time: three writes to one key before a flush give three done
// calls but one failure report at most.
void KeyValueStore::noteWrite(Done done, Timing timing, const std::vector<std::string> &keys)
{
    m_dirty = true;
    if (done)
        m_pendingDone.push_back(std::move(done));
    for (const std::string &k : keys) {
        if (std::find(m_pendingKeys.begin(), m_pendingKeys.end(), k) == m_pendingKeys.end())
            m_pendingKeys.push_back(k);
    }
    if (timing == Timing::Now) {
        m_settling = false;
        // Now overrides a settling wait, and a Settled write that follows before the tick rides
        // along without delaying it. Settled writes restart the wait: at 0, 300 and 600 ms they
        // lead to one flush at about 1000 ms.
        m_flushTimer.start(0);
    } else if (!m_flushTimer.isActive() || m_settling) {
        // Typing: one write once the keys rest, not one per key.
        m_settling = true;
        m_flushTimer.start(kSettleMs);
    }
}

QString KeyValueStore::readOnlyReason() const
{
    switch (m_openState) {
    case OpenState::Unreadable:
        return tr("the saved data could not be read, so nothing is saved until the remote restarts");
    case OpenState::DamagedNotMoved:
        return tr("the damaged store could not be kept aside, so nothing is saved until the remote restarts");
    case OpenState::Read:
    case OpenState::KeptAside:
        break;
    }
    return {};
}

void KeyValueStore::startFlush()
{
    // finishFlush and waitForWrites come here without the timer, so a pending tick is cancelled.
    // Flags and lists are emptied before the snapshot, so a later write counts towards the next
    // flush.
    m_flushTimer.stop();
    m_settling = false;
    m_dirty = false;
    m_inFlight = true;
    auto dones = std::exchange(m_pendingDone, {});
    auto keys = std::exchange(m_pendingKeys, {});
    // A refused save takes the same route as a real one, so its callbacks also come later and not
    // from inside this call.
    if (!m_writable) {
        {
            QMutexLocker lock(&m_finishedLock);
            m_finished.push_back({SaveResult{false, readOnlyReason(), true}, std::move(dones), std::move(keys)});
        }
        QMetaObject::invokeMethod(this, &KeyValueStore::takeFinished, Qt::QueuedConnection);
        return;
    }
    // The snapshot shares the values; the serialising happens on the writer.
    m_writer.start([this, snapshot = m_entries, dir = m_dir, path = filePath(), dones = std::move(dones),
                    keys = std::move(keys)]() mutable {
        std::string text = "{";
        bool first = true;
        for (const Entry &e : snapshot) {
            text += first ? "\n  " : ",\n  ";
            first = false;
            text += Json(e.key).dump();
            text += ": ";
            // An entry holds either a producer or a value, never both, since each kind of write
            // clears the other.
            text += e.produce ? e.produce().dump() : e.value->dump();
        }
        text += "\n}\n";
        // Lets go of the shared values, and then of the text, before the slow disk work.
        snapshot.clear();
        const QByteArray bytes = QByteArray::fromStdString(text);
        text = std::string();
        QString error;
        int code = 0;
        const bool ok = makePrivateDirectory(dir, &error, &code)
                        && writePrivateFileAtomically(path, bytes, &error, &code);
        if (!ok)
            qCWarning(lcStore) << "saving failed, the previous store is kept:" << error;
        const SaveResult result{ok, ok ? QString() : reasonFor(code), false};
        {
            // The result is parked before the call is posted, so waitForWrites can collect it
            // without an event loop. The posted call then finds an empty list and does nothing.
            QMutexLocker lock(&m_finishedLock);
            m_finished.push_back({result, std::move(dones), std::move(keys)});
        }
        QMetaObject::invokeMethod(this, &KeyValueStore::takeFinished, Qt::QueuedConnection);
    });
}

void KeyValueStore::finishFlush(const SaveResult &result, std::vector<Done> dones, std::vector<std::string> keys)
{
    m_inFlight = false;
    for (const std::string &k : keys) {
        const QString key = QString::fromStdString(k);
        // Success forgets the key, so a new failure is reported again even if the reason is the
        // same.
        if (result.ok) {
            m_reportedFailure.remove(key);
        } else if (m_reportedFailure.value(key) != result.reason || !m_reportedFailure.contains(key)) {
            m_reportedFailure.insert(key, result.reason);
            if (!m_closing)
                emit saveFailed(key, result.reason);
        }
    }
    if (!m_closing) {
        for (const Done &done : dones)
            done(result);
        emit writeFinished(result.ok);
    }
    // A settled write whose timer is still running is not started here; it keeps its wait.
    if (m_flushWanted) {
        m_flushWanted = false;
        if (m_dirty)
            startFlush();
    }
}

void KeyValueStore::takeFinished()
{
    std::vector<Finished> finished;
    {
        // Swapped out so that the callbacks run without the lock. finishFlush may start another
        // flush, which takes this same lock, at once on this thread when the store is read-only.
        QMutexLocker lock(&m_finishedLock);
        finished.swap(m_finished);
    }
    for (Finished &f : finished)
        finishFlush(f.result, std::move(f.dones), std::move(f.keys));
}

void KeyValueStore::waitForWrites()
{
    // With one flush running and another write pending, the first pass waits for the running one
    // and the next pass writes the rest. Callbacks may write again, so the loop ends when nothing
    // is dirty or in flight.
    for (;;) {
        if (m_dirty && !m_inFlight)
            startFlush();
        m_writer.waitForDone();
        takeFinished();
        if (!m_inFlight && !m_dirty)
            break;
    }
}

} // namespace tuneloft

#include "moc_KeyValueStore.cpp"

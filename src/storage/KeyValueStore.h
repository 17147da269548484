#pragma once

#include "models/JsonTypes.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tuneloft {

// How a write went, for the one who asked for it.
struct SaveResult
{
    bool ok = true;
    // Why it failed, in words a user understands; empty on success.
    QString reason;
    // Nothing is written this session (the store could not be read); the change lasts until the
    // remote closes.
    bool readOnly = false;
};

// The plain store: one JSON object in store.json. It is read once at start; after that the values
// in memory are the truth. A write only notes the new value: the file is serialised and replaced
// atomically on a writer thread from a snapshot of the values, and writes that arrive while one
// is under way are carried together by the next one.
class KeyValueStore : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const SaveResult &)>;
    // Builds a value on the writer thread, from data it captured when the write was asked for.
    using Producer = std::function<Json()>;

    enum class OpenState {
        Read,            // read, or nothing stored yet
        KeptAside,       // damaged: moved aside, the store starts empty
        Unreadable,      // left where it is, nothing is written this session
        DamagedNotMoved, // damaged and could not be moved aside: starts empty, writes nothing
    };

    // A write that may wait a moment for the next one (typing), or that should start now.
    enum class Timing { Now, Settled };
    static constexpr int kSettleMs = 400;

    explicit KeyValueStore(const QString &directory, QObject *parent = nullptr);
    ~KeyValueStore() override;

    // Reads the file on the calling thread. A file that is not a JSON object is moved aside and
    // the store starts empty. Returns false only when nothing can be read or written at all.
    bool open();
    // The same, started on the writer thread at once; done runs on this thread from the event
    // loop. A small store the writer has not begun by then is read here instead, and one it is
    // reading is waited for, so that it never waits for another turn of the event loop.
    void openInBackground(std::function<void()> done);
    // Up to this size the read and parse take a few ms, less than handing them over.
    static constexpr qint64 kReadHereBytes = 2'000'000;

    OpenState openState() const { return m_openState; }
    // Where a damaged store was moved.
    QString keptAsidePath() const { return m_keptAside; }
    // Why the store could not be read, in a user's words.
    QString openProblem() const { return m_openProblem; }

    QString filePath() const;
    QString directory() const { return m_dir; }

    // The value as read or last written; nullptr when absent or written through a producer.
    const Json *value(const char *key) const;
    // A list of texts as read, already decoded on the writer thread; nullptr when the value read
    // was not one or has been written since.
    const QStringList *texts(const char *key) const;

    void write(const char *key, Json value, Done done = {}, Timing timing = Timing::Now);
    // Several keys that must land in the same file: the settings and their generation.
    void write(std::vector<std::pair<std::string, Json>> values, Done done = {});
    // For large values: the conversion to JSON happens on the writer thread too.
    void writeProduced(const char *key, Producer produce, Done done = {}, Timing timing = Timing::Now);

    // Starts any write that waits to settle and blocks until every write has finished and
    // reported. For tests, tools and shutdown only.
    void waitForWrites();

    bool writable() const { return m_writable; }
    // Why nothing is written this session, in a user's words; empty while writable.
    QString readOnlyReason() const;

    // Turns an errno of a failed write into a user's words.
    static QString reasonFor(int code);

signals:
    void writeFinished(bool ok);
    // Once per key and failure streak: a key whose writes keep failing the same way is told once.
    void saveFailed(const QString &key, const QString &reason);

private:
    struct Entry
    {
        std::string key;
        std::shared_ptr<const Json> value;
        Producer produce;
        std::optional<QStringList> texts;
    };
    struct Loaded;
    struct Opening;

    Entry &entry(const std::string &key);
    void noteWrite(Done done, Timing timing, const std::vector<std::string> &keys);
    void startFlush();
    void finishFlush(const SaveResult &result, std::vector<Done> dones, std::vector<std::string> keys);
    // Hands the results the writer left to finishFlush. Runs from the event loop, and from
    // waitForWrites, which must not depend on events being delivered (shutdown).
    void takeFinished();
    static std::shared_ptr<Loaded> load(const QString &dir, const QString &path);
    void take(Loaded &loaded);
    // Takes the first read when it is in, or when it is small enough to finish here.
    void finishOpen();

    QString m_dir;
    std::shared_ptr<Opening> m_opening;
    std::function<void()> m_openDone;
    std::vector<Entry> m_entries; // in the order the keys were first stored
    OpenState m_openState = OpenState::Read;
    QString m_keptAside;
    QString m_openProblem;
    bool m_writable = true;
    bool m_inFlight = false;
    bool m_dirty = false;
    bool m_closing = false;
    bool m_settling = false;
    bool m_flushWanted = false;
    struct Finished
    {
        SaveResult result;
        std::vector<Done> dones;
        std::vector<std::string> keys;
    };
    QMutex m_finishedLock;
    std::vector<Finished> m_finished;
    std::vector<Done> m_pendingDone;
    std::vector<std::string> m_pendingKeys;
    QHash<QString, QString> m_reportedFailure; // key -> reason already told
    QTimer m_flushTimer;
    QThreadPool m_writer;
};

} // namespace tuneloft

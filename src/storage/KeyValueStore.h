#pragma once

#include "models/JsonTypes.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>

namespace tuneloft {

// The plain store: one JSON object in store.json. Reads happen once at start; every write
// replaces the file atomically on a background thread, in the order asked for.
class KeyValueStore : public QObject
{
    Q_OBJECT
public:
    explicit KeyValueStore(const QString &directory, QObject *parent = nullptr);
    ~KeyValueStore() override;

    // Reads the file. A file that is not a JSON object is moved aside and reported, and the
    // store starts empty. Returns false only when nothing can be read or written at all.
    bool open();

    QString filePath() const;
    QString directory() const { return m_dir; }

    // nullptr when the key is absent.
    const Json *value(const char *key) const;

    void write(const char *key, Json value, std::function<void(bool ok)> done = {});

    // Blocks until every started write has finished. For tests and shutdown only.
    void waitForWrites();

    bool writable() const { return m_writable; }

signals:
    void writeFinished(bool ok);

private:
    void reportWriteResult(bool ok, const QString &error);

    QString m_dir;
    Json m_doc = Json::object();
    bool m_writable = true;
    bool m_failureReported = false;
    QThreadPool m_writer;
};

} // namespace tuneloft

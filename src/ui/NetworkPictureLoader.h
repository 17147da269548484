#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

class QThread;

namespace tuneloft {

class NetworkPictureWorker;

// Pictures named by an http(s) address (channel logos, video thumbnails), loaded on a thread
// of their own: fetched with a time limit and a size limit, decoded there, kept in a bounded
// memory cache and a bounded disk cache. An address that failed once is not asked for again
// while the remote runs. The pictures come from the player: a redirect may stay on the same
// host and port only. A fetch nobody waits for any more is dropped, queued or under way.
class NetworkPictureLoader : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString cacheDirectory; // empty: no disk cache
        qint64 diskCacheBytes = 64LL * 1024 * 1024;
        qint64 memoryCacheBytes = 48LL * 1024 * 1024;
        int requestTimeoutMs = 10000;
        qint64 maxPictureBytes = 8LL * 1024 * 1024;
        int maxConcurrentRequests = 6;
    };
    // The platform's cache location.
    static Options defaultOptions();

    explicit NetworkPictureLoader(Options options, QObject *parent = nullptr);
    ~NetworkPictureLoader() override;

    // Only http and https addresses are fetched; anything else fails at once.
    static bool fetchable(const QUrl &url);

    // Safe from any thread. `done` runs exactly once, on the loader's thread, with the
    // picture scaled to cover `size` exactly (when valid) or a null image on failure; or never,
    // once the returned ticket is cancelled before it ran.
    using Done = std::function<void(const QImage &)>;
    quint64 load(const QUrl &url, const QSize &size, Done done);
    // The one who asked is gone. Called from the thread that called load, it takes effect
    // after that load; a ticket already answered is ignored.
    void cancel(quint64 ticket);

    // For tests and the benchmark; read on the loader's thread, so they wait for it.
    int networkRequestCount() const;
    qint64 diskCacheSize() const;
    qint64 memoryCacheSize() const;

private:
    QThread *m_thread;
    NetworkPictureWorker *m_worker;
    std::atomic<quint64> m_nextTicket{1};
};

} // namespace tuneloft

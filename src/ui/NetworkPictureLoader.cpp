/*
 * Loads pictures from http and https addresses on a thread of its own and hands each, decoded for
 * the asker's size, to a callback. The loader posts calls to a worker, which looks in memory, then
 * on disk, and last asks the network, where askers of one address share one fetch. A fetched body
 * is decoded for each asker and then kept on disk, while decoded images stay in memory. Both
 * caches are bounded, and an address whose fetch failed is not tried again. Callbacks run on the
 * worker's thread, not the asker's.
 */
#include "ui/NetworkPictureLoader.h"

#include "core/BoundedRead.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQueue>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <deque>

Q_LOGGING_CATEGORY(lcPictures, "tuneloft.pictures")

namespace tuneloft {

namespace {

// Pictures bigger than this on either side are refused before decoding.
constexpr int kMaxPictureSide = 8192;

// Hashing gives a file name of forty hex digits, whatever the length and characters of the
// address.
QString cacheKey(const QUrl &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex());
}

QImage decode(const QByteArray &bytes, const QSize &size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before any pixels are decoded, so an oversized picture costs no memory
    // for them. A picture whose size the reader cannot tell is refused too.
    const QSize full = reader.size();
    if (!full.isValid() || full.width() > kMaxPictureSide || full.height() > kMaxPictureSide)
        return {};
    // Scaled to cover the view exactly: a view that asks for its own size then draws the
    // picture unscaled, which the software renderer does far faster than scaling every frame.
    QSize cover;
    if (size.isValid() && size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
        && size.height() <= kMaxPictureSide) {
        // The larger factor makes both sides reach the view: 400x200 for a 100x100 view gives
        // max(0.25, 0.5) = 0.5 and a cover of 200x100. The reader is only asked to shrink;
        // enlarging comes after the read.
        const double f = std::max(double(size.width()) / full.width(), double(size.height()) / full.height());
        cover = QSize(std::max(1, int(full.width() * f + 0.5)), std::max(1, int(full.height() * f + 0.5)));
        if (f < 1.0)
            reader.setScaledSize(cover);
    }
    QImage image = reader.read();
    // Enlarges a picture smaller than the view: 50x50 for a 100x100 view becomes 100x100. When a
    // very thin picture would need a cover beyond the side limit, it keeps its own size.
    if (!image.isNull() && cover.isValid() && (image.width() < cover.width() || image.height() < cover.height())
        && cover.width() <= kMaxPictureSide && cover.height() <= kMaxPictureSide)
        image = image.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The form the renderer draws from, converted here rather than on the interface thread.
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

// Does the work behind the loader. Once it is moved to the thread, its members are touched only
// there, through queued calls, so they need no lock.
class NetworkPictureWorker : public QObject
{
public:
    explicit NetworkPictureWorker(NetworkPictureLoader::Options options)
        : m_options(std::move(options))
    {
        // Costs are counted in units of 1024 bytes, so that large budgets fit an int.
        m_memory.setMaxCost(int(std::min<qint64>(m_options.memoryCacheBytes / 1024, INT_MAX)));
    }

    // Answers at once from memory, for an address that is refused or has failed, or from disk.
    // Only a request that must wait for the network registers its ticket, so cancelling an
    // answered one finds nothing.
    void load(quint64 ticket, const QUrl &url, const QSize &size, const NetworkPictureLoader::Done &done)
    {
        const QString address = url.toString();
        // The size belongs to the key because each size is a separate decoded image; the disk
        // cache and the fetches go by address alone.
        const QString memoryKey = address + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
                                  + QString::number(size.height());
        if (const QImage *image = m_memory.object(memoryKey)) {
            done(*image);
            return;
        }
        if (!NetworkPictureLoader::fetchable(url) || m_failed.contains(address)) {
            done({});
            return;
        }
        const QByteArray cached = readDisk(url);
        if (!cached.isEmpty()) {
            finishWith(memoryKey, decode(cached, size), done);
            return;
        }
        m_tickets.insert(ticket, address);
        Waiter waiter{ticket, memoryKey, size, done};
        auto pending = m_pending.find(address);
        if (pending != m_pending.end()) {
            // The address is already queued or being fetched, so this asker joins it and no second
            // request is made.
            pending->waiters.append(waiter);
            return;
        }
        m_pending.insert(address, Pending{url, {waiter}, nullptr});
        m_queue.enqueue(address);
        startRequests();
    }

    void cancel(quint64 ticket)
    {
        const auto t = m_tickets.constFind(ticket);
        if (t == m_tickets.cend())
            return;
        const QString address = *t;
        m_tickets.erase(t);
        auto pending = m_pending.find(address);
        if (pending == m_pending.end())
            return;
        pending->waiters.removeIf([ticket](const Waiter &w) { return w.ticket == ticket; });
        if (!pending->waiters.isEmpty())
            return;
        // Nobody waits for it any more: a queued fetch is skipped, one under way is ended.
        QNetworkReply *reply = pending->reply;
        // Erased before the abort, so that the answer to the aborted request finds no entry and is
        // not counted as a failure.
        m_pending.erase(pending);
        if (reply)
            reply->abort();
    }

    int networkRequestCount() const { return m_requestCount; }
    qint64 diskCacheSize()
    {
        scanDisk();
        return m_diskBytes;
    }
    qint64 memoryCacheSize() const { return qint64(m_memory.totalCost()) * 1024; }

private:
    struct Waiter
    {
        quint64 ticket;
        QString memoryKey;
        QSize size;
        NetworkPictureLoader::Done done;
    };
    // One address to fetch, and who waits for it.
    struct Pending
    {
        QUrl url;
        QList<Waiter> waiters;
        QNetworkReply *reply; // while it is fetched
    };
    struct DiskEntry
    {
        QString name;
        qint64 bytes;
    };

    void finishWith(const QString &memoryKey, const QImage &image, const NetworkPictureLoader::Done &done)
    {
        // The cache owns its copy and may delete it at once when it exceeds the budget, so the
        // callback gets the image passed in, not the cached one. Tiny images still cost 1.
        if (!image.isNull())
            m_memory.insert(memoryKey, new QImage(image), int(std::max<qint64>(1, image.sizeInBytes() / 1024)));
        done(image);
    }

    void startRequests()
    {
        // Made on first use, which happens on the worker's thread, so the manager and its replies
        // belong there.
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        while (m_running < m_options.maxConcurrentRequests && !m_queue.isEmpty()) {
            // An address given up while queued, or queued twice, is passed over.
            auto pending = m_pending.find(m_queue.dequeue());
            if (pending != m_pending.end() && !pending->reply)
                fetch(pending.key(), *pending);
        }
    }

    // Only what the player itself serves: a redirect may change the path, not the server.
    static bool sameServer(const QUrl &a, const QUrl &b)
    {
        const int port = a.scheme() == QLatin1String("https") ? 443 : 80;
        return a.scheme() == b.scheme() && a.host() == b.host() && a.port(port) == b.port(port);
    }

    void fetch(const QString &address, Pending &pending)
    {
        const QUrl url = pending.url;
        QNetworkRequest request(url);
        // Under this policy Qt follows a redirect only after redirectAllowed is emitted, which
        // lets the handler below check the target first.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setTransferTimeout(m_options.requestTimeoutMs);
        QNetworkReply *reply = m_network->get(request);
        // Marks the entry as under way: startRequests then passes over a second queue entry,
        // cancel can abort it, and fetched can tell its own answer from an older one.
        pending.reply = reply;
        ++m_running;
        ++m_requestCount;
        connect(reply, &QNetworkReply::redirected, reply, [reply, url](const QUrl &to) {
            if (sameServer(url, to)) {
                emit reply->redirectAllowed();
            } else {
                qCInfo(lcPictures) << "a picture's redirect to another server was not followed";
                reply->abort();
            }
        });
        // The transfer time-out only counts silence; a trickling server meets this one.
        QTimer::singleShot(m_options.requestTimeoutMs, reply, [reply] { reply->abort(); });
        BoundedRead::start(reply, m_options.maxPictureBytes, [this, address, reply](const BoundedRead::Answer &answer) {
            fetched(address, reply, answer);
        });
    }

    void fetched(const QString &address, const QNetworkReply *reply, const BoundedRead::Answer &answer)
    {
        // Balances the increment in fetch, for given-up requests as well. It relies on one answer
        // per reply; a missing one would hold a request slot for good.
        --m_running;
        // Given up by everyone who asked: not a failure, fetched again when asked for again.
        const auto it = m_pending.find(address);
        // The address may have been given up and asked for again meanwhile. Its entry then has
        // another reply or none yet, and this late answer must not use it up.
        if (it == m_pending.end() || it->reply != reply) {
            startRequests();
            return;
        }
        // Copied because erasing destroys the entry, while its waiters and address are needed
        // below.
        const Pending pending = *it;
        m_pending.erase(it);
        for (const Waiter &w : pending.waiters)
            m_tickets.remove(w.ticket);
        const bool ok = answer.error.isEmpty() && answer.status >= 200 && answer.status < 300;
        const QByteArray bytes = ok ? answer.body : QByteArray();
        bool decoded = false;
        for (const Waiter &w : pending.waiters) {
            // Waiters may want different sizes, so each decodes the same bytes for itself. One
            // success is enough to keep the bytes on disk.
            const QImage image = bytes.isEmpty() ? QImage() : decode(bytes, w.size);
            decoded = decoded || !image.isNull();
            finishWith(w.memoryKey, image, w.done);
        }
        if (decoded) {
            writeDisk(pending.url, bytes);
        } else {
            // Kept as long as the worker lives: later loads of this address get a null image at
            // once.
            m_failed.insert(address);
            qCInfo(lcPictures) << "a picture could not be loaded:"
                               << (!answer.error.isEmpty() ? answer.error
                                   : ok                    ? QStringLiteral("not a picture")
                                                           : QStringLiteral("HTTP %1").arg(answer.status));
        }
        startRequests();
    }

    void scanDisk()
    {
        // Runs once, on first need, and reads what earlier runs left. An empty directory name
        // switches the disk cache off.
        if (m_scanned || m_options.cacheDirectory.isEmpty())
            return;
        m_scanned = true;
        QDir dir(m_options.cacheDirectory);
        if (!dir.exists())
            dir.mkpath(QStringLiteral("."));
        // Oldest first: they leave first.
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
        for (const QFileInfo &f : files) {
            m_disk.push_back({f.fileName(), f.size()});
            m_diskBytes += f.size();
        }
        // Files from an earlier run may exceed the present budget.
        trimDisk();
    }

    QByteArray readDisk(const QUrl &url)
    {
        scanDisk();
        if (m_options.cacheDirectory.isEmpty())
            return {};
        QFile file(QDir(m_options.cacheDirectory).filePath(cacheKey(url)));
        // A file above the picture limit counts as not cached, so the address goes on to the
        // network.
        if (!file.open(QIODevice::ReadOnly) || file.size() > m_options.maxPictureBytes)
            return {};
        return file.readAll();
    }

    void writeDisk(const QUrl &url, const QByteArray &bytes)
    {
        // The scan must come before the new file exists, or it would count the file a second time.
        scanDisk();
        // A picture larger than the whole budget would push out every other one and then itself.
        if (m_options.cacheDirectory.isEmpty() || bytes.size() > m_options.diskCacheBytes)
            return;
        const QString name = cacheKey(url);
        QSaveFile file(QDir(m_options.cacheDirectory).filePath(name));
        // QSaveFile puts the file in place only on commit, so a failed write leaves no half
        // picture under this name.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return;
        m_disk.push_back({name, bytes.size()});
        m_diskBytes += bytes.size();
        trimDisk();
    }

    void trimDisk()
    {
        QDir dir(m_options.cacheDirectory);
        // With a budget of 100 and files of 50, 40 and 30, the total of 120 drops to 70 by
        // removing the first. Reading a file does not renew its place.
        while (m_diskBytes > m_options.diskCacheBytes && !m_disk.empty()) {
            const DiskEntry oldest = m_disk.front();
            m_disk.pop_front();
            dir.remove(oldest.name);
            m_diskBytes -= oldest.bytes;
        }
    }

    NetworkPictureLoader::Options m_options;
    QNetworkAccessManager *m_network = nullptr;
    QCache<QString, QImage> m_memory;
    QSet<QString> m_failed;
    QHash<QString, Pending> m_pending; // by address
    QHash<quint64, QString> m_tickets; // the address each unanswered ticket waits for
    QQueue<QString> m_queue;           // addresses, first asked first fetched
    int m_running = 0;
    int m_requestCount = 0;
    bool m_scanned = false;
    // Oldest first; m_diskBytes is the sum of these entries.
    std::deque<DiskEntry> m_disk;
    qint64 m_diskBytes = 0;
};

NetworkPictureLoader::Options NetworkPictureLoader::defaultOptions()
{
    Options options;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache location from the platform, the directory keeps its default.
    if (!base.isEmpty())
        options.cacheDirectory = base + QStringLiteral("/pictures");
    return options;
}

NetworkPictureLoader::NetworkPictureLoader(Options options, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_worker(new NetworkPictureWorker(std::move(options)))
{
    m_thread->setObjectName(QStringLiteral("network pictures"));
    // Possible only because the worker has no parent. It is deleted through the finished signal,
    // on its own thread, together with its network manager.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

NetworkPictureLoader::~NetworkPictureLoader()
{
    m_thread->quit();
    // Blocks until the call the worker is running returns; the thread object must not be deleted
    // before that.
    m_thread->wait();
    delete m_thread;
}

bool NetworkPictureLoader::fetchable(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
           && !url.host().isEmpty();
}

// Returns without waiting. The callback runs on the worker's thread, possibly before the caller
// has stored the ticket.
quint64 NetworkPictureLoader::load(const QUrl &url, const QSize &size, Done done)
{
    const quint64 ticket = m_nextTicket++;
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, ticket, url, size, done = std::move(done)] { worker->load(ticket, url, size, done); },
        Qt::QueuedConnection);
    return ticket;
}

// Posted like load, so from the same thread it arrives after the load it cancels. It has no effect
// once that load was answered.
void NetworkPictureLoader::cancel(quint64 ticket)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, ticket] { worker->cancel(ticket); }, Qt::QueuedConnection);
}

int NetworkPictureLoader::networkRequestCount() const
{
    int n = 0;
    // Waiting for the worker keeps the reference to the local valid, and calls posted earlier run
    // first. Calling this from a Done callback would deadlock, as the worker's thread would wait
    // for itself; the two queries below share this rule.
    QMetaObject::invokeMethod(
        m_worker, [&n, w = m_worker] { n = w->networkRequestCount(); }, Qt::BlockingQueuedConnection);
    return n;
}

qint64 NetworkPictureLoader::diskCacheSize() const
{
    qint64 n = 0;
    QMetaObject::invokeMethod(
        m_worker, [&n, w = m_worker] { n = w->diskCacheSize(); }, Qt::BlockingQueuedConnection);
    return n;
}

qint64 NetworkPictureLoader::memoryCacheSize() const
{
    qint64 n = 0;
    QMetaObject::invokeMethod(
        m_worker, [&n, w = m_worker] { n = w->memoryCacheSize(); }, Qt::BlockingQueuedConnection);
    return n;
}

} // namespace tuneloft

#include "moc_NetworkPictureLoader.cpp"

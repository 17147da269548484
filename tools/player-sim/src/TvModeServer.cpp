/*
 * Serves the player's TV Mode over local HTTP: a JSON lookup that turns a file path into a
 * playable URL, an HTML page, and the media and pictures those point to. listen() must run first
 * because base() builds URLs from the bound port, and attach() then stores the data pointers and
 * registers the routes that use them. A lookup goes from playVideo() through mediaFor(), and a URL
 * for an uploaded file leads back to the /userfile route here. Audio and uploaded files are sent
 * through a shared helper that understands byte ranges.
 */
#include "TvModeServer.h"

#include "MediaAssets.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace tuneloft::sim {

namespace {

// Double quotes are escaped as well, so the result can stand inside a quoted HTML attribute.
QString htmlEscape(const QString &s)
{
    return s.toHtmlEscaped();
}

// A media file as most servers send it: the whole file, or the one byte range asked for
// ("bytes=A-B", "bytes=A-", "bytes=-N"). A range list or a header that does not parse gets
// the whole file; a range that starts past the end gets 416.
QHttpServerResponse mediaAnswer(const QHttpServerRequest &request, const QByteArray &mime, const QByteArray &data)
{
    using Status = QHttpServerResponse::StatusCode;
    const qint64 size = data.size();
    const QByteArray range = request.value(QByteArrayLiteral("Range")).trimmed();
    // Without the "bytes=" prefix this stays empty, which makes the range invalid below and leads
    // to the whole file.
    const QByteArray wanted = range.startsWith("bytes=") ? range.mid(6).trimmed() : QByteArray();
    const qsizetype dash = wanted.indexOf('-');
    qint64 first = -1;
    qint64 last = size - 1;
    bool valid = !wanted.isEmpty() && !wanted.contains(',') && dash >= 0;
    if (valid) {
        const QByteArray a = wanted.left(dash).trimmed();
        const QByteArray b = wanted.mid(dash + 1).trimmed();
        bool okA = true;
        bool okB = true;
        // An empty side counts as 0 with its ok flag still true, so a lone "-" has to be refused
        // by the separate check that both sides are not empty.
        const qint64 numA = a.isEmpty() ? 0 : a.toLongLong(&okA);
        const qint64 numB = b.isEmpty() ? 0 : b.toLongLong(&okB);
        valid = okA && okB && numA >= 0 && numB >= 0 && !(a.isEmpty() && b.isEmpty());
        // With 1000 bytes, "-200" gives first 800 and last 999. "-5000" is cut to start at 0, and
        // "-0" sets first to the size, which leads to the 416 answer.
        if (a.isEmpty()) { // the last numB bytes; none at all cannot be served
            first = numB == 0 ? size : std::max<qint64>(size - numB, 0);
        } else {
            first = numA;
            // An end past the file is cut back: "900-5000" of 1000 bytes ends at 999. A reversed
            // range such as "500-200" is marked invalid just below and gets the whole file.
            if (!b.isEmpty())
                last = std::min(numB, size - 1);
            valid = valid && (b.isEmpty() || numB >= numA);
        }
    }
    // This must come before the 416 check, because first may still be -1 or hold a number from a
    // range that was rejected.
    if (!valid) {
        QHttpServerResponse whole(mime, data);
        whole.addHeader(QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes"));
        return whole;
    }
    // An empty file ends here for a range such as "0-", since 0 is not below a size of 0. The
    // header tells the client the real size.
    if (first >= size) {
        QHttpServerResponse none(Status::RequestRangeNotSatisfiable);
        none.addHeader(QByteArrayLiteral("Content-Range"), "bytes */" + QByteArray::number(size));
        return none;
    }
    // Both ends are inclusive, hence the + 1: "0-99" sends 100 bytes.
    QHttpServerResponse part(mime, data.mid(first, last - first + 1), Status::PartialContent);
    part.addHeader(QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes"));
    part.addHeader(QByteArrayLiteral("Content-Range"), "bytes " + QByteArray::number(first) + '-'
                                                           + QByteArray::number(last) + '/' + QByteArray::number(size));
    return part;
}

} // namespace

// The options are kept by reference, so they must outlive this server.
TvModeServer::TvModeServer(const SimOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
}

// Returns the port actually bound, which matters when 0 is passed to let the system choose, or 0
// on failure. Only the loopback address is used.
quint16 TvModeServer::listen(quint16 port)
{
    m_port = m_http.listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString TvModeServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QHttpServerResponse TvModeServer::json(const Json &body, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(QByteArrayLiteral("application/json"), QByteArray::fromStdString(body.dump()), status);
}

// Neither pointer is owned, and the route handlers use both on later requests, so the two objects
// must live as long as requests can arrive.
void TvModeServer::attach(DemoData *data, const UserFilesFolder *files)
{
    m_data = data;
    m_files = files;
    m_http.route(QStringLiteral("/play_video"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request) { return playVideo(request); });
    m_http.route(QStringLiteral("/video_page"), QHttpServerRequest::Method::Get,
                 [this](const QHttpServerRequest &request) { return videoPage(request); });
    auto wav = [](const QString &name, const QHttpServerRequest &request) {
        // Only the ending is checked here. The name is then handed to the generator, so there is
        // no list of known files to keep in step with the URLs.
        if (!name.endsWith(QStringLiteral(".wav")))
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return mediaAnswer(request, QByteArrayLiteral("audio/wav"), MediaAssets::sineWav(name));
    };
    auto png = [](const QString &name) {
        if (!name.endsWith(QStringLiteral(".png")))
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse(QByteArrayLiteral("image/png"), MediaAssets::picturePng(name, 160, 90));
    };
    m_http.route(QStringLiteral("/media/<arg>"), wav);
    m_http.route(QStringLiteral("/live/<arg>"), wav);
    m_http.route(QStringLiteral("/thumbs/<arg>"), png);
    m_http.route(QStringLiteral("/logos/<arg>"), png);
    // Uploaded files are served as they are, by their path inside the user-files folder.
    m_http.route(QStringLiteral("/userfile"), QHttpServerRequest::Method::Get,
                 [this](const QHttpServerRequest &request) {
                     // Full decoding undoes the percent-encoding that mediaFor() applied, so
                     // "Clips%2FShort%20clip.wav" becomes "Clips/Short clip.wav".
                     const QString rel = request.query().queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
                     // Everything before the last slash is the folder. A path without a slash
                     // gives an empty folder, which means the top.
                     const QString folder = rel.section(QLatin1Char('/'), 0, -2);
                     const QString name = rel.section(QLatin1Char('/'), -1);
                     const auto path = m_files->filePath(folder.toStdString(), name.toStdString());
                     QFile file(path.value_or(QString()));
                     if (!path || !file.open(QIODevice::ReadOnly))
                         return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
                     return mediaAnswer(request, QByteArrayLiteral("application/octet-stream"), file.readAll());
                 });
}

// Tries the library items first, then the network folders, then the uploaded files; the first
// match wins. The path has to match exactly in the first listing of network entries that contains
// it, and nullopt means no source knows it.
std::optional<std::string> TvModeServer::mediaFor(const std::string &filePath) const
{
    if (const auto found = m_data->findItemByPath(filePath))
        return m_data->mediaUrl("item-" + std::to_string(found->second->id));
    // The number in the URL is derived from the path alone, so the same file keeps its URL for as
    // long as the program runs.
    for (const auto &[folder, entries] : m_data->networkFolders())
        for (const Json &e : entries)
            if (e.value("full_path", Json("")) == filePath)
                return m_data->mediaUrl("net-" + std::to_string(std::hash<std::string>{}(filePath) % 100000));
    // The trailing slash keeps a sibling folder out: with a root of "/a/files", the path
    // "/a/files2/x.wav" does not match.
    const QString root = m_files->root() + QLatin1Char('/');
    const QString path = QString::fromStdString(filePath);
    if (path.startsWith(root)) {
        const QString rel = path.mid(root.size());
        if (m_files->filePath(rel.section(QLatin1Char('/'), 0, -2).toStdString(),
                              rel.section(QLatin1Char('/'), -1).toStdString()))
            return (base() + QStringLiteral("/userfile?path=") + QString::fromLatin1(QUrl::toPercentEncoding(rel)))
                .toStdString();
    }
    return std::nullopt;
}

// Requests of the wrong shape get HTTP 400. A wrong password or an unknown file is answered with
// HTTP 200 and a status of "error" in the body, so clients must read the body to learn the result.
QHttpServerResponse TvModeServer::playVideo(const QHttpServerRequest &request) const
{
    Json body;
    try {
        body = Json::parse(request.body().toStdString());
    } catch (const Json::exception &) {
        return json(Json{{"status", "error"}, {"message", "Request is not JSON"}},
                    QHttpServerResponse::StatusCode::BadRequest);
    }
    // The object check has to come first, because value() throws on any other kind of JSON.
    if (!body.is_object() || !body.value("file_path", Json()).is_string()
        || !body.value("password", Json()).is_string())
        return json(Json{{"status", "error"}, {"message", "file_path and password are required"}},
                    QHttpServerResponse::StatusCode::BadRequest);
    if (body["password"].get<std::string>() != m_options.tvModePassword.toStdString())
        return json(Json{{"status", "error"}, {"message", "Wrong password"}});
    const auto url = mediaFor(body["file_path"].get<std::string>());
    if (!url)
        return json(Json{{"status", "error"}, {"message", "File not found"}});
    return json(Json{{"status", "success"}, {"file_url", *url}});
}

// Takes the password from the query string and, unlike playVideo(), answers a wrong one with HTTP
// 401 and a small HTML page.
QHttpServerResponse TvModeServer::videoPage(const QHttpServerRequest &request) const
{
    const QString password = request.query().queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
    if (password != m_options.tvModePassword) {
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
                                   QByteArrayLiteral("<!doctype html><html><head><title>TV Mode</title></head>"
                                                     "<body><h1>401</h1><p>Wrong password.</p></body></html>"),
                                   QHttpServerResponse::StatusCode::Unauthorized);
    }
    const QString media = htmlEscape(base() + QStringLiteral("/media/tvmode.wav"));
    // Both URLs go into a single arg() call, which fills the two places in one pass, so a percent
    // sign in the first URL can't be taken for a placeholder.
    const QString page = QStringLiteral(
                             "<!doctype html><html><head><meta charset=\"utf-8\"><title>TV Mode</title>"
                             "<meta name=\"viewport\" content=\"width=device-width\"></head>"
                             "<body style=\"background:#111;color:#eee;font-family:sans-serif;text-align:center\">"
                             "<h1>TV Mode</h1><p>Demo player</p>"
                             "<img src=\"%1\" alt=\"\" width=\"320\"><br>"
                             "<audio controls src=\"%2\"></audio></body></html>")
                             .arg(htmlEscape(base() + QStringLiteral("/thumbs/tvmode.png")), media);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), page.toUtf8());
}

} // namespace tuneloft::sim

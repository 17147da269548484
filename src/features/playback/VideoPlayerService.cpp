/*
 * Posts a file path and password as JSON to the player server and turns the answer into either an
 * address to play or an error text. fetchVideoUrl builds the request with requestBody, starts a
 * time limit and a bounded read, and its callback gives done the timeout, the read error or
 * readAnswer's result, checked in that order.
 */
#include "features/playback/VideoPlayerService.h"

#include "core/BoundedRead.h"
#include "ui/DisplayText.h"

#include <nlohmann/json.hpp>

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcStreamLookup, "tuneloft.playback.lookup")

namespace tuneloft {

namespace {

QString exception(const QString &message)
{
    return VideoPlayerService::tr("Exception: %1").arg(message);
}

} // namespace

VideoPlayerService::VideoPlayerService(EndpointSource endpoint, QObject *parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
{
}

QNetworkAccessManager *VideoPlayerService::network()
{
    // Made on the first lookup: a start that plays nothing never sets up the HTTP stack.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

QByteArray VideoPlayerService::requestBody(const QString &filePath, const QString &password)
{
    // ordered_json writes keys in the order they are added, so swapping the next two assignments
    // would change the body sent.
    nlohmann::ordered_json body;
    body["file_path"] = filePath.toStdString();
    body["password"] = password.toStdString();
    return QByteArray::fromStdString(body.dump());
}

VideoPlayerService::Result VideoPlayerService::readAnswer(int httpStatus, const QByteArray &body)
{
    if (httpStatus != 200)
        return {{}, exception(tr("Failed to connect to server: %1").arg(httpStatus))};
    // With exceptions turned off, malformed or empty text yields a discarded value instead of
    // throwing.
    const nlohmann::json answer = nlohmann::json::parse(body.constData(), body.constData() + body.size(), nullptr,
                                                        false);
    if (answer.is_discarded())
        return {{}, tr("The server's answer is not JSON")};
    if (!answer.is_object())
        return {{}, exception(tr("Invalid server response"))};
    const auto status = answer.find("status");
    const auto fileUrl = answer.find("file_url");
    // A status that is not a string compares unequal instead of throwing. A "success" without a
    // text file_url falls through to the message, then to the general error.
    if (status != answer.end() && *status == "success" && fileUrl != answer.end() && fileUrl->is_string())
        return {QString::fromStdString(fileUrl->get<std::string>()), {}};
    const auto message = answer.find("message");
    if (message != answer.end() && message->is_string())
        return {{}, exception(clipForDisplay(QString::fromStdString(message->get<std::string>())))};
    return {{}, exception(tr("Invalid server response"))};
}

void VideoPlayerService::fetchVideoUrl(const QString &baseUrl, const QString &filePath, const QString &password,
                                       Done done)
{
    QNetworkRequest request(QUrl(baseUrl + QStringLiteral("/play_video")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = network()->post(request, requestBody(filePath, password));
    // The network thread reads no further ahead of this thread than the limit.
    reply->setReadBufferSize(kMaxAnswerBytes + 1);

    // As a child of the reply the timer goes with it, so it cannot fire on a deleted reply.
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, [reply] {
        // Marked before abort(), which emits finished() at once: the read's callback must already
        // find the mark to report a timeout.
        reply->setProperty("timedOut", true);
        reply->abort();
    });
    limit->start(m_timeLimitMs);

    const QPointer<VideoPlayerService> self(this);
    BoundedRead::start(
        reply, kMaxAnswerBytes,
        [self, reply, done = std::move(done), seconds = m_timeLimitMs / 1000.0](const BoundedRead::Answer &answer) {
            // The service may be destroyed while the request runs; done is then dropped uncalled.
            if (!self)
                return;
            // The timeout is tested first because an aborted reply carries an error of its own.
            // With a limit of 1500 ms the text says 1.5 seconds.
            Result result;
            if (reply->property("timedOut").toBool())
                result.error = tr("The server did not answer within %1 seconds").arg(seconds);
            else if (!answer.error.isEmpty())
                result.error = clipForDisplay(answer.error);
            else
                result = readAnswer(answer.status, answer.body);
            if (!result.error.isEmpty())
                qCInfo(lcStreamLookup) << "stream lookup failed";
            done(result);
        });
}

} // namespace tuneloft

#include "moc_VideoPlayerService.cpp"

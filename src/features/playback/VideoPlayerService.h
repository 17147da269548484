#pragma once

#include "features/playback/TvModeAddress.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace tuneloft {

// Asks the player server for a playable address of one of its files (POST /play_video on the
// TV Mode port).
class VideoPlayerService : public QObject
{
    Q_OBJECT

public:
    // A server that never answers would otherwise keep the screen waiting for ever.
    static constexpr int kTimeLimitMs = 15000;
    // The answer is a few hundred bytes of JSON; a longer one is not read on.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

    struct Result
    {
        QString fileUrl; // the address to play, when error is empty
        QString error;   // the text the screen shows, the server's part of it cut to a readable length
    };
    using Done = std::function<void(const Result &)>;

    // Where the TV Mode port is, read at the time of asking.
    using Endpoint = TvModeEndpoint;
    using EndpointSource = std::function<Endpoint()>;

    explicit VideoPlayerService(EndpointSource endpoint, QObject *parent = nullptr);

    Endpoint endpoint() const { return m_endpoint ? m_endpoint() : Endpoint{}; }

    // baseUrl is "http://host:port". done is called once, on this thread, unless the service is
    // destroyed first. At most kMaxAnswerBytes of the answer are read.
    void fetchVideoUrl(const QString &baseUrl, const QString &filePath, const QString &password, Done done);

    // The request body: compact JSON, file_path before password.
    static QByteArray requestBody(const QString &filePath, const QString &password);
    // What an answer of the given status and body yields.
    static Result readAnswer(int httpStatus, const QByteArray &body);

    int timeLimitMs() const { return m_timeLimitMs; }
    void setTimeLimitMs(int ms) { m_timeLimitMs = ms; }

private:
    QNetworkAccessManager *network();

    EndpointSource m_endpoint;
    QNetworkAccessManager *m_network = nullptr;
    int m_timeLimitMs = kTimeLimitMs;
};

} // namespace tuneloft

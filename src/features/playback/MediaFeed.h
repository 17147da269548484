#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;
class QNetworkReply;

namespace tuneloft {

// Hands an address to a media player the way its server can serve it. Many media servers
// answer a byte range with the whole file; the player's HTTP source then fails at its first
// seek (playing after a pause, a seek, the end). So an HTTP address is asked for from byte 1
// first: a partial answer means ranges work and the player gets the address; a whole file
// with a length is given to the player as a stream from that same answer, without seeking; an
// answer without a length (an endless stream) and any failure go to the player as the
// address, which then reports for itself. Nothing here waits: the answer's head decides.
class MediaFeed : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The media player (a QtMultimedia MediaPlayer); reached through its slots only, so the
    // application does not link the multimedia libraries.
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // The server's answer is awaited.
    Q_PROPERTY(bool probing READ probing NOTIFY stateChanged)
    // The server sends whole files only: the player reads one answer from its start.
    Q_PROPERTY(bool sequential READ sequential NOTIFY stateChanged)

public:
    explicit MediaFeed(QObject *parent = nullptr);
    ~MediaFeed() override;

    QObject *player() const { return m_player; }
    void setPlayer(QObject *player);
    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool probing() const { return m_probe != nullptr; }
    bool sequential() const { return m_stream != nullptr; }

    // Asks again, from the start (a stream read to its end cannot go back).
    Q_INVOKABLE void reload();

signals:
    void playerChanged();
    void sourceChanged();
    void stateChanged();

private:
    void scheduleStart();
    void start();
    void probeAnswered();
    void giveAddress();
    void release();

    QPointer<QObject> m_player;
    QUrl m_source;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_probe = nullptr;  // waiting for the head of the answer
    QNetworkReply *m_stream = nullptr; // read by the player
    bool m_startPending = false;
};

} // namespace tuneloft

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace tuneloft {
class WebsocketController;
}

// The player end of the connection for QML tests: a WebSocket server on 127.0.0.1
// that records every text frame the remote sends and can push frames back.
// QML sees it as the singleton TestPeer (import TestSupport).
class TestPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(QStringList frames READ frames NOTIFY framesChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY framesChanged)
    Q_PROPERTY(int clientCount READ clientCount NOTIFY clientsChanged)
    // A port on 127.0.0.1 that takes connections and requests but never answers.
    Q_PROPERTY(int silentPort READ silentPort CONSTANT)
public:
    // `remote` is the remote's connection, which the peer drives and watches.
    explicit TestPeer(tuneloft::WebsocketController *remote, QObject *parent = nullptr);
    ~TestPeer() override;

    int port() const { return m_server.serverPort(); }
    QStringList frames() const { return m_frames; }
    int frameCount() const { return int(m_frames.size()); }
    int clientCount() const { return int(m_clients.size()); }
    int silentPort() const { return m_silent.serverPort(); }

    // Forgets every frame the remote sent before the call, those still on their way included.
    Q_INVOKABLE void clearFrames();
    // Sends a text frame to every connected remote and returns once the remote has handled it
    // (false, with a warning, when it did not within 5 s; false at once when none is connected).
    Q_INVOKABLE bool push(const QString &text);
    // Sends a text from the remote to the player as a controller's command would: a marker
    // after a tap shows which frames the tap sent. Whether it went out.
    Q_INVOKABLE bool sendFromRemote(const QString &text);
    // Closes the connections from this side, as a player going away would.
    Q_INVOKABLE void closeClient();
    // Points the remote's current server at this peer and connects to it.
    Q_INVOKABLE void connectApp();
    // Closes the connections from this side with a close code and reason.
    Q_INVOKABLE void closeClientWith(int code, const QString &reason);
    // Connects the remote to a second peer, "raw peer", that answers the handshake by hand and
    // then sends only what rawSend() says: "reserved bit", "not UTF-8", "1 TB header", or
    // "cut" (the link broken off). It never answers a ping.
    Q_INVOKABLE void connectAppRaw();
    Q_INVOKABLE void rawSend(const QString &what);
    // Pings and the silence limit short enough to wait for in a test.
    Q_INVOKABLE void shortenLinkTiming();
    // How long the video search and both folder listings wait for the player's answer; 0 gives
    // each its own limit back.
    Q_INVOKABLE void setAnswerTimeLimits(int ms);

signals:
    void framesChanged();
    void clientsChanged();

private:
    QPointer<tuneloft::WebsocketController> m_remote;
    // Frames pushed and frames the remote handled, counted on the same link.
    quint64 m_pushed = 0;
    quint64 m_handled = 0;
    QWebSocketServer m_server;
    QList<QPointer<QWebSocket>> m_clients;
    QStringList m_frames;
    QTcpServer m_raw;
    QPointer<QTcpSocket> m_rawSocket;
    QTcpServer m_silent;
};

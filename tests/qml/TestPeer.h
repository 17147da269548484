#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>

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
public:
    explicit TestPeer(QObject *parent = nullptr);
    ~TestPeer() override;

    int port() const { return m_server.serverPort(); }
    QStringList frames() const { return m_frames; }
    int frameCount() const { return int(m_frames.size()); }
    int clientCount() const { return int(m_clients.size()); }

    Q_INVOKABLE void clearFrames();
    // Sends a text frame to every connected remote.
    Q_INVOKABLE void push(const QString &text);
    // Closes the connections from this side, as a player going away would.
    Q_INVOKABLE void closeClient();
    // Points the remote's current server at this peer and connects to it.
    Q_INVOKABLE void connectApp();

signals:
    void framesChanged();
    void clientsChanged();

private:
    QWebSocketServer m_server;
    QList<QPointer<QWebSocket>> m_clients;
    QStringList m_frames;
};

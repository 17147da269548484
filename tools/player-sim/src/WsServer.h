#pragma once

#include "Broadcast.h"
#include "Peer.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocketServer>

#include <functional>
#include <memory>
#include <vector>

class QWebSocket;

namespace tuneloft::sim {

// The WebSocket side: accepts remotes on loopback, hands their text frames on
// and sends to them. The fault switches act here, between TCP and WebSocket.
class WsServer : public QObject, public Broadcast
{
    Q_OBJECT

public:
    struct Faults
    {
        int handshakeDelayMs = 0;
        bool neverHandshake = false;
        int closeAfterFrames = 0;
        bool garbage = false;
        int floodRate = 0;         // small position/volume frames per second, after connect
        quint64 bigFrameBytes = 0; // raw: one frame announcing this size
        bool pingFlood = false;    // raw: pings without ever reading
        bool noPong = false;       // raw: silent, answers no ping
        quint16 markupPort = 0;    // displayed strings carry markup pointing at this port
        int sessionStorm = 0;      // session end/resume pairs pushed at connect
        int dropEverySec = 0;      // every connection cut this often, as a lost network would
    };
    using ConnectHandler = std::function<void(Peer &)>;
    using FrameHandler = std::function<void(const QString &, Peer &)>;

    explicit WsServer(Faults faults, QObject *parent = nullptr);
    ~WsServer() override;

    bool listen(quint16 port);
    quint16 port() const { return m_tcp.serverPort(); }
    void stopListening() { m_tcp.close(); }
    void setHandlers(ConnectHandler onConnect, FrameHandler onFrame);
    int clientCount() const { return int(m_clients.size()); }

    // Sends a frame as it is, unchecked, to every remote; returns how many got it.
    int pushRaw(const QString &text);

    void toAll(const Json &message) override;
    void toAdmins(const Json &message) override;
    void closeAll() override;

private:
    class Client;
    void accept();
    void adopt(QWebSocket *socket);
    void received(Client *client, const QString &text);
    void sendText(QWebSocket *socket, const QString &text);
    void forget(Client *client);
    void startFlood(QWebSocket *socket);
    void pushMarkup(QWebSocket *socket);
    void pushSessionStorm(QWebSocket *socket);
    void dropAll();

    Faults m_faults;
    QTcpServer m_tcp;
    QWebSocketServer m_ws;
    QTimer m_dropTimer;
    std::vector<std::unique_ptr<Client>> m_clients;
    ConnectHandler m_onConnect;
    FrameHandler m_onFrame;
    size_t m_garbageTurn = 0;
};

} // namespace tuneloft::sim

#pragma once

#include "connection/Connection.h"
#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "models/ServerItem.h"
#include "protocol/WsClient.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

namespace tuneloft {

class AppSettings;
class KnownServers;
class PlayerFeatures;

// Owns the one WebSocket to the player server. Every command goes out through
// sendCommandToPlayer; every received frame goes to the dispatcher. What the connection's
// coming and going means to the screens and the other controllers is SessionCoordinator's.
class WebsocketController : public tuneloft::Connection
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(WebsocketController)
public:
    static constexpr int kConnectTimeoutMs = 2000;
    // Big enough for the largest real answers (a 10,000-entry playlist, a page of thumbnails);
    // a server that sends more is hostile or broken and is dropped.
    static constexpr quint64 kMaxIncomingMessageBytes = 32ull * 1024 * 1024;
    // Commands are small; this much unsent means the server stopped reading (a ping flood
    // answered with pongs nobody takes).
    static constexpr qint64 kMaxPendingWriteBytes = 8ll * 1024 * 1024;
    // A half-open link (a sleeping server on Wi-Fi) shows as silence: ping it, and count
    // nothing heard for kSilenceLimitMs as a loss.
    static constexpr int kPingIntervalMs = 5000;
    static constexpr int kSilenceLimitMs = 10000;
    static constexpr int kLinkCheckMs = 250;
    // The same three, as the link is watched now; tests shorten them.
    struct LinkTiming
    {
        int pingIntervalMs = kPingIntervalMs;
        int silenceLimitMs = kSilenceLimitMs;
        int checkMs = kLinkCheckMs;
    };
    // Received frames wait in an inbox that is emptied in slices, so a flood never holds the
    // UI thread for long and a close behind it is seen at once.
    static constexpr int kDispatchSliceMs = 8;
    // When the server closes, only the newest waiting frames (its last words, such as a
    // "serveroff") are still handled: the loss shows without delay.
    static constexpr int kFramesHandledAfterClose = 100;
    // More than this waiting (UTF-8 bytes plus a little per frame, beyond the first frame)
    // means the server sends faster than the remote can ever handle.
    static constexpr qint64 kMaxInboxBytes = 32ll * 1024 * 1024;
    static constexpr qint64 kInboxOverheadPerFrame = 64;

    // The session's own keys go to features (see addSessionKeys); the features add theirs
    // through dispatcher().
    WebsocketController(AppSettings *settings, KnownServers *servers, PlayerFeatures *features, QObject *parent);
    ~WebsocketController() override;

    bool isConnected() const override { return m_connected; }
    ServerItem currentServer() const override { return m_currentServer; }
    void setCurrentServer(const ServerItem &server) override;
    bool isConnecting() const override { return !m_attempts.empty(); }
    QString connectingName() const override { return m_connectingName; }
    void selectServer(int indexInList) override;

    void onInit();
    void wsConnect() override;
    void retryConnect() override;
    void abandonRetries() override;
    bool sendCommandToPlayer(const QString &text) override;
    void disconnectFromServer() override;
    void wsLogout() override;
    ServerMessageDispatcher &dispatcher() override { return *m_dispatcher; }

    // For tests: the socket of the current channel, if any.
    WsClient *channel() const { return m_channel; }
    void setLinkTiming(const LinkTiming &timing);

private:
    enum class Failure { Refused, NoAnswer, Unreachable, NotWebSocket, BadAddress };
    // Why a live link ended, when the remote did not end it on purpose.
    enum class Loss { ProtocolError, BadText, TooBig, PeerClosed, Silent, NotReading, Flood, LinkBroke, ServerOff };
    struct Attempt
    {
        ServerItem server;
        QTimer *deadline = nullptr;
        bool automatic = false;
    };
    static QString failureText(Failure failure);
    QString lossText(Loss loss, const QString &serverName, const WsClient *socket) const;
    void startAttempt(bool automatic);
    void endWithLoss(Loss loss, const WsClient *socket);
    static Failure classify(WsClient *socket);

    void attemptSucceeded(WsClient *socket);
    void attemptFailed(WsClient *socket, Failure failure);
    void finishAttempt(WsClient *socket);
    void messageListen(WsClient *socket);
    void frameArrived(const QByteArray &frame);
    void dispatchSlice();
    void channelEnded(WsClient *socket, const char *why);
    void checkLink();
    void dropChannel(Loss loss, const char *why);
    void closeChannel();
    // Closes a socket that is no longer wanted and deletes it once its link has ended.
    static void dispose(WsClient *socket);
    void setConnected(bool v);

    AppSettings *m_settings = nullptr;
    KnownServers *m_servers = nullptr;

    std::unique_ptr<ServerMessageDispatcher> m_dispatcher;
    QPointer<WsClient> m_channel;
    ServerItem m_channelServer;
    bool m_serverSwitchedOff = false;
    std::map<WsClient *, Attempt> m_attempts;
    QString m_connectingName;
    LinkTiming m_linkTiming;
    QTimer m_linkTimer;
    QElapsedTimer m_lastHeard;
    QElapsedTimer m_lastPing;
    QList<QByteArray> m_inbox;
    qint64 m_inboxBytes = 0;
    bool m_sliceQueued = false;
    bool m_connected = false;
    ServerItem m_currentServer = ServerItem::placeholder();
};

} // namespace tuneloft

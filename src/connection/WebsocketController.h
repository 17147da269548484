#pragma once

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
class WebsocketController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(WebsocketController)
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
    Q_PROPERTY(tuneloft::ServerItem currentServer READ currentServer WRITE setCurrentServer NOTIFY currentServerChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY currentServerChanged)
    // True while an attempt runs; connectingName names its server for the server list.
    Q_PROPERTY(bool connecting READ isConnecting NOTIFY connectingChanged)
    Q_PROPERTY(QString connectingName READ connectingName NOTIFY connectingChanged)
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

    bool isConnected() const { return m_connected; }
    ServerItem currentServer() const { return m_currentServer; }
    void setCurrentServer(const ServerItem &server);
    QString currentUrl() const { return m_currentServer.getWSUrl(); }
    bool isConnecting() const { return !m_attempts.empty(); }
    QString connectingName() const { return m_connectingName; }
    Q_INVOKABLE void selectServer(int indexInList);

    void onInit();
    Q_INVOKABLE void wsConnect();
    // The same attempt, made by the remote itself after a loss: its outcome is retryFailed()
    // or a connection, never connectFailed().
    void retryConnect();
    // Ends the tries of retryConnect() still under way, without a word: the user moved on.
    void abandonRetries();
    // Returns whether the text went out. An empty text is a command that its builder refused
    // (a value held its delimiting quote): it is never sent, and the user is told why.
    // Without a connection nothing is sent and the server list shows.
    bool sendCommandToPlayer(const QString &text);
    // Ends the connection and keeps the server: a later wsConnect() resumes it.
    Q_INVOKABLE void disconnectFromServer();
    // Ends the connection and forgets the server.
    Q_INVOKABLE void wsLogout();

    // Where features add their server keys, at wiring time.
    ServerMessageDispatcher &dispatcher() { return *m_dispatcher; }
    // For tests: the socket of the current channel, if any.
    WsClient *channel() const { return m_channel; }
    void setLinkTiming(const LinkTiming &timing);

signals:
    void connectedChanged();
    void currentServerChanged();
    void connectingChanged();
    // An attempt failed; reason is plain words for the user.
    void connectFailed(const QString &serverName, const QString &reason);
    void frameHandled();
    // A command was not sent because of what the user typed or chose; reason is for the user.
    void commandRefused(const QString &reason);
    // A command was not sent because there is no connection.
    void commandWithoutConnection();
    // A new channel is up (connected is already true).
    void connectionEstablished();
    // The connection ended (connected is already false), whatever ended it.
    void connectionLost();
    // A logout ended it: after connectionLost, with the server forgotten.
    void loggedOut();
    // Why a connection ended that neither the user nor a hidden window ended: text is plain
    // words for the user, naming the server; retry says whether trying again makes sense
    // (not after the server was switched off). After connectionLost (and loggedOut).
    void linkLost(const QString &serverName, const QString &text, bool retry);
    // The user (or a restore from minimised) started an attempt.
    void attemptStarted();
    // An attempt of retryConnect() failed; final when trying again cannot help (something else
    // than a WebSocket server answers, or the address is not valid).
    void retryFailed(const QString &reason, bool final);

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

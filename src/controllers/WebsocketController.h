#pragma once

#include "core/Registry.h"
#include "models/ServerItem.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tuneloft {

class ServerMessageDispatcher;
class MyStorageController;
class TabletMainController;
class ServerDataController;
class ArtistsController;
class HomeTvShowController;

// Owns the one WebSocket to the player server. Every command goes out through
// sendCommandToPlayer; every received frame goes to the dispatcher.
class WebsocketController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(WebsocketController)
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
    Q_PROPERTY(tuneloft::ServerItem currentServer READ currentServer WRITE setCurrentServer NOTIFY currentServerChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY currentServerChanged)
public:
    static constexpr int kConnectTimeoutMs = 2000;

    explicit WebsocketController(QObject *parent);
    ~WebsocketController() override;

    bool isConnected() const { return m_connected; }
    ServerItem currentServer() const { return m_currentServer; }
    void setCurrentServer(const ServerItem &server);
    QString currentUrl() const { return m_currentServer.getWSUrl(); }
    Q_INVOKABLE void selectServer(int indexInList);

    void onInit();
    Q_INVOKABLE void wsConnect();
    void getInitialData();
    // Returns whether the text went out. An empty text is a command that its builder refused
    // (a value held its delimiting quote): it is never sent, and the user is told why.
    // Without a connection nothing is sent and the server list shows.
    Q_INVOKABLE bool sendCommandToPlayer(const QString &text);
    // The same through the registry's connection, for the controllers' intents; false when
    // there is no connection controller.
    static bool sendToPlayer(const QString &text);
    Q_INVOKABLE void wsConnectionLosed();
    Q_INVOKABLE void wsLogout();
    void moveToHomePage();
    Q_INVOKABLE void startYouTubeDownloadTimer();

    // For tests: the socket of the current channel, if any.
    QWebSocket *channel() const { return m_channel; }
    bool downloadPollRunning() const { return m_downloadTimer && m_downloadTimer->isActive(); }

signals:
    void connectedChanged();
    void currentServerChanged();
    void connectFailed(const QString &error);
    void frameHandled();
    // A command was not sent because of what the user typed or chose; reason is for the user.
    void commandRefused(const QString &reason);

private:
    void attemptSucceeded(QWebSocket *socket);
    void attemptFailed(QWebSocket *socket, const QString &error);
    void messageListen(QWebSocket *socket);
    void closeChannel();
    void setConnected(bool v);
    void sendDownloadListRequest();

    MyStorageController *m_storage = nullptr;
    TabletMainController *m_nav = nullptr;
    ServerDataController *m_serverData = nullptr;
    ArtistsController *m_artists = nullptr;
    HomeTvShowController *m_tvShows = nullptr;

    std::unique_ptr<ServerMessageDispatcher> m_dispatcher;
    QPointer<QWebSocket> m_channel;
    bool m_connected = false;
    ServerItem m_currentServer = ServerItem::placeholder();
    QPointer<QTimer> m_downloadTimer;
};

} // namespace tuneloft

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tuneloft {

class AdminAccess;
class AppSettings;
class ArtistsController;
class HomeTvShowController;
class PlayerStateController;
class ShellController;
class WebsocketController;

// What the connection's coming and going means to the rest of the remote: the first requests
// and the last content screen when a channel comes up, the server list and a clean slate when
// it ends or fails, and the download list asked for while its screen shows.
class SessionCoordinator : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        WebsocketController *connection = nullptr;
        ShellController *shell = nullptr;
        AppSettings *settings = nullptr;
        AdminAccess *adminAccess = nullptr;
        PlayerStateController *playerState = nullptr;
        ArtistsController *artists = nullptr;
        HomeTvShowController *tvShows = nullptr;
    };

    static constexpr int kDownloadListPollMs = 1000;

    explicit SessionCoordinator(const Parts &parts, QObject *parent = nullptr);

    // Asks for the download list now, then every second while the download screen shows.
    Q_INVOKABLE void startDownloadListPolling();
    bool downloadListPolling() const { return m_downloadListPoll.isActive(); }

private:
    void connectionEstablished();
    void connectionLost();
    void loggedOut();
    void connectFailed();
    void showServerList();
    void sendInitialRequests();
    void followDownloadScreen();
    void pollDownloadList();
    bool sendDownloadListRequest();

    QPointer<WebsocketController> m_connection;
    QPointer<ShellController> m_shell;
    QPointer<AppSettings> m_settings;
    QPointer<AdminAccess> m_adminAccess;
    QPointer<PlayerStateController> m_playerState;
    QPointer<ArtistsController> m_artists;
    QPointer<HomeTvShowController> m_tvShows;
    QTimer m_downloadListPoll;
};

} // namespace tuneloft

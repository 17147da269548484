#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace tuneloft {

class AppSettings;
class PlayerFeatures;
class ShellController;
class Connection;

// What the connection's coming and going means to the rest of the remote: the first requests
// and the last content screen when a channel comes up, the server list and a clean slate when
// it ends or fails. Features clear their own state on its signals.
class SessionCoordinator : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        Connection *connection = nullptr;
        ShellController *shell = nullptr;
        AppSettings *settings = nullptr;
        PlayerFeatures *features = nullptr;
        // The channel search the first requests carry.
        std::function<QString()> channelSearchText;
    };

    explicit SessionCoordinator(const Parts &parts, QObject *parent = nullptr);

signals:
    // The link ended: what lives only as long as it goes (after the server list shows).
    void clearOnLinkLost();
    // The user logged out (after clearOnLinkLost).
    void clearOnLogout();

private:
    void connectionEstablished();
    void connectionLost();
    void loggedOut();
    void connectFailed();
    void showServerList();
    void sendInitialRequests();

    QPointer<Connection> m_connection;
    QPointer<ShellController> m_shell;
    QPointer<AppSettings> m_settings;
    QPointer<PlayerFeatures> m_features;
    std::function<QString()> m_channelSearchText;
};

} // namespace tuneloft

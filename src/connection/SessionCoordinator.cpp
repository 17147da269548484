#include "connection/SessionCoordinator.h"

#include "connection/WebsocketController.h"
#include "features/admin/AdminAccess.h"
#include "features/channels/HomeTvShowController.h"
#include "features/library/ArtistsController.h"
#include "features/remote/PlayerStateController.h"
#include "features/videos/VideoCommands.h"
#include "protocol/Requests.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSession, "tuneloft.session")

namespace tuneloft {

SessionCoordinator::SessionCoordinator(const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_connection(parts.connection)
    , m_shell(parts.shell)
    , m_settings(parts.settings)
    , m_adminAccess(parts.adminAccess)
    , m_playerState(parts.playerState)
    , m_artists(parts.artists)
    , m_tvShows(parts.tvShows)
{
    m_downloadListPoll.setInterval(kDownloadListPollMs);
    connect(&m_downloadListPoll, &QTimer::timeout, this, &SessionCoordinator::pollDownloadList);
    // However the download screen is reached (its button, back, a reconnect returning to it),
    // its list is asked for while it shows.
    if (m_shell)
        connect(m_shell, &ShellController::selectedMenuIndexChanged, this, &SessionCoordinator::followDownloadScreen);
    if (!m_connection)
        return;
    connect(m_connection, &WebsocketController::connectionEstablished, this,
            &SessionCoordinator::connectionEstablished);
    connect(m_connection, &WebsocketController::connectionLost, this, &SessionCoordinator::connectionLost);
    connect(m_connection, &WebsocketController::loggedOut, this, &SessionCoordinator::loggedOut);
    connect(m_connection, &WebsocketController::connectFailed, this, &SessionCoordinator::connectFailed);
    connect(m_connection, &WebsocketController::commandWithoutConnection, this, &SessionCoordinator::showServerList);
}

void SessionCoordinator::connectionEstablished()
{
    // The requests go out before a screen is shown: a screen may ask for more as it is built.
    sendInitialRequests();
    if (!m_shell)
        return;
    const int last = m_shell->lastContentMenuIndex();
    m_shell->show(last == ScreenTable::Login ? ScreenTable::RemoteControl : last);
    qCInfo(lcSession).noquote() << "connected; showing" << m_shell->selectedScreenName();
}

void SessionCoordinator::connectionLost()
{
    // The admin flag is asked for again with the next connection.
    if (m_adminAccess)
        m_adminAccess->setGranted(false);
    showServerList();
    if (m_artists)
        m_artists->resetOnDisconnect();
    if (m_playerState)
        m_playerState->clearKeyboardLayouts();
}

void SessionCoordinator::loggedOut()
{
    if (m_playerState)
        m_playerState->resetOnLogout();
}

void SessionCoordinator::connectFailed()
{
    // A failed extra attempt (a resume, another row's Connect) leaves a live channel as it is.
    if (m_connection && !m_connection->isConnected())
        showServerList();
}

void SessionCoordinator::showServerList()
{
    if (m_shell)
        m_shell->show(ScreenTable::Login);
}

void SessionCoordinator::sendInitialRequests()
{
    if (!m_connection)
        return;
    const QString adminKey = m_settings ? m_settings->settings().adminkey : QString();
    const QString tvSearch = m_tvShows ? m_tvShows->channelSearchText() : QString();
    for (const QString &text : protocol::initialRequests(adminKey, tvSearch))
        m_connection->sendCommandToPlayer(text);
}

void SessionCoordinator::startDownloadListPolling()
{
    // One poll at a time: a second start would only double the requests.
    if (m_downloadListPoll.isActive())
        return;
    sendDownloadListRequest();
    m_downloadListPoll.start();
}

void SessionCoordinator::followDownloadScreen()
{
    const bool shown = m_shell->selectedMenuIndex() == ScreenTable::YtDownload;
    if (shown)
        startDownloadListPolling();
    else if (!shown)
        m_downloadListPoll.stop();
}

void SessionCoordinator::pollDownloadList()
{
    if (m_shell && m_shell->selectedMenuIndex() == ScreenTable::YtDownload)
        sendDownloadListRequest();
    else
        m_downloadListPoll.stop();
}

bool SessionCoordinator::sendDownloadListRequest()
{
    const QString adminKey = m_settings ? m_settings->settings().adminkey : QString();
    return m_connection && m_connection->sendCommandToPlayer(protocol::ytDownloadList(adminKey));
}

} // namespace tuneloft

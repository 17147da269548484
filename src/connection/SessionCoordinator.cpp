#include "connection/SessionCoordinator.h"

#include "connection/Connection.h"
#include "core/PlayerFeatures.h"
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
    , m_features(parts.features)
    , m_channelSearchText(parts.channelSearchText)
{
    if (!m_connection)
        return;
    connect(m_connection, &Connection::connectionEstablished, this, &SessionCoordinator::connectionEstablished);
    connect(m_connection, &Connection::connectionLost, this, &SessionCoordinator::connectionLost);
    connect(m_connection, &Connection::loggedOut, this, &SessionCoordinator::loggedOut);
    connect(m_connection, &Connection::connectFailed, this, &SessionCoordinator::connectFailed);
    connect(m_connection, &Connection::commandWithoutConnection, this, &SessionCoordinator::showServerList);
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
    if (m_features)
        m_features->setAdmin(false);
    showServerList();
    emit clearOnLinkLost();
}

void SessionCoordinator::loggedOut()
{
    emit clearOnLogout();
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
    const QString tvSearch = m_channelSearchText ? m_channelSearchText() : QString();
    for (const QString &text : protocol::initialRequests(adminKey, tvSearch))
        m_connection->sendCommandToPlayer(text);
}

} // namespace tuneloft

#include "moc_SessionCoordinator.cpp"

/*
 * Holds the drafts behind the two server forms and passes them to the server list on saving.
 * Setters signal only when a text really changes. The edit draft is filled from a list row first,
 * and its id then decides which entry the save updates.
 */
#include "features/servers/ServerFormController.h"

#include "features/servers/ServerListModel.h"

namespace tuneloft {

ServerFormController::ServerFormController(ServerListModel *servers, QObject *parent)
    : QObject(parent)
    , m_servers(servers)
{
}

void ServerFormController::setNewServerFields(const QString &name, const QString &ip, const QString &port)
{
    if (name == m_new.serverName && ip == m_new.serverIP && port == m_new.serverPort)
        return;
    m_new.serverName = name;
    m_new.serverIP = ip;
    m_new.serverPort = port;
    emit newServerChanged();
}

void ServerFormController::setNewServerFrom(const ServerItem &scanned)
{
    // The address is passed twice, as name and as IP; a name in the scanned item is ignored.
    setNewServerFields(scanned.serverIP, scanned.serverIP, scanned.serverPort);
}

QString ServerFormController::saveNewServer()
{
    if (!m_servers)
        return {};
    return m_servers->addServer(m_new.serverName, m_new.serverIP, m_new.serverPort);
}

void ServerFormController::startEditing(int row)
{
    // An invalid row keeps the current draft; without the check, serverAt would replace it with
    // the placeholder.
    if (m_servers && row >= 0 && row < m_servers->count())
        setEdit(m_servers->serverAt(row));
}

void ServerFormController::setEditServerFields(const QString &name, const QString &ip, const QString &port)
{
    // Starting from a copy keeps serverID, which the form does not supply and saveEditedServer
    // needs.
    ServerItem edited = m_edit;
    edited.serverName = name;
    edited.serverIP = ip;
    edited.serverPort = port;
    setEdit(edited);
}

void ServerFormController::saveEditedServer()
{
    if (m_servers)
        m_servers->updateServer(m_edit.serverID, m_edit.serverName, m_edit.serverIP, m_edit.serverPort);
}

void ServerFormController::setEdit(const ServerItem &server)
{
    if (server == m_edit)
        return;
    m_edit = server;
    emit editServerChanged();
}

} // namespace tuneloft

#include "moc_ServerFormController.cpp"

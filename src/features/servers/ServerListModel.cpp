/*
 * Keeps the server rows and the default server in memory, and writes each to the store under its
 * own key. Edits change memory and notify views first, then start a write whose callback reports
 * the outcome. A success moves the stored copy forward; a failure of the latest write returns
 * memory to that copy, unless the session is read-only. restore() fills both the live values and
 * the stored copies.
 */
#include "features/servers/ServerListModel.h"

#include "features/servers/ServerList.h"
#include "storage/StoreService.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

#include <optional>

Q_LOGGING_CATEGORY(lcServerList, "tuneloft.serverlist")

namespace tuneloft {

ServerListModel::ServerListModel(StoreService *store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
}

int ServerListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : count();
}

QVariant ServerListModel::data(const QModelIndex &index, int role) const
{
    // Rejects foreign, stale and out-of-range indexes before at(), which requires a valid row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ServerItem &s = m_servers.at(index.row());
    switch (role) {
    case ServerIdRole:
        return s.serverID;
    case Qt::DisplayRole:
    case ServerNameRole:
        return s.serverName;
    case ServerIpRole:
        return s.serverIP;
    case ServerPortRole:
        return s.serverPort;
    case AddressRole:
        return s.serverIP + QLatin1Char(':') + s.serverPort;
    default:
        return {};
    }
}

QHash<int, QByteArray> ServerListModel::roleNames() const
{
    return {{ServerIdRole, "serverID"},
            {ServerNameRole, "serverName"},
            {ServerIpRole, "serverIP"},
            {ServerPortRole, "serverPort"},
            {AddressRole, "address"}};
}

ServerItem ServerListModel::serverAt(int row) const
{
    if (row < 0 || row >= m_servers.size())
        return ServerItem::placeholder();
    return m_servers.at(row);
}

int ServerListModel::rowOf(const QString &id) const
{
    for (int row = 0; row < m_servers.size(); ++row) {
        if (m_servers.at(row).serverID == id)
            return row;
    }
    return -1;
}

QString ServerListModel::addServer(const QString &name, const QString &ip, const QString &port)
{
    ServerItem s;
    s.serverID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.serverName = name;
    s.serverIP = ip;
    s.serverPort = port;
    // First and last are inclusive and name the row to come: with two rows present, both are 2.
    beginInsertRows({}, count(), count());
    m_servers.append(s);
    endInsertRows();
    emit countChanged();
    storeList();
    return s.serverID;
}

void ServerListModel::updateServer(const QString &id, const QString &name, const QString &ip, const QString &port)
{
    const int row = rowOf(id);
    if (row >= 0) {
        ServerItem &s = m_servers[row];
        // The roles must be gathered before the assignments below, while old and new texts can
        // still be compared. Changing just the port reports ServerPortRole and AddressRole, since
        // the address contains it.
        QList<int> roles;
        if (s.serverName != name)
            roles << Qt::DisplayRole << ServerNameRole;
        if (s.serverIP != ip)
            roles << ServerIpRole;
        if (s.serverPort != port)
            roles << ServerPortRole;
        if (s.serverIP != ip || s.serverPort != port)
            roles << AddressRole;
        s.serverName = name;
        s.serverIP = ip;
        s.serverPort = port;
        if (!roles.isEmpty())
            emit dataChanged(index(row), index(row), roles);
    }
    storeList();
}

void ServerListModel::deleteServer(const QString &id)
{
    bool removed = false;
    // Runs from the end, so a removal does not shift the rows still to be visited.
    for (int row = count() - 1; row >= 0; --row) {
        if (m_servers.at(row).serverID != id)
            continue;
        beginRemoveRows({}, row, row);
        m_servers.removeAt(row);
        endRemoveRows();
        removed = true;
    }
    if (removed)
        emit countChanged();
    qCInfo(lcServerList) << "deleted";
    storeList();
}

void ServerListModel::setDefaultServer(const ServerItem &server)
{
    if (server != m_defaultServer) {
        m_defaultServer = server;
        emit defaultServerChanged();
    }
    if (!m_store)
        return;
    // Numbers this write, so that its callback can tell whether a newer one has started since.
    const quint64 n = ++m_defaultWrite;
    m_store->write("defaultserver", server.toMap(), [self = QPointer(this), n, server](const SaveResult &r) {
        if (!self)
            return;
        // If write 1 fails after write 2 has started, nothing is put back, because 2 is still to
        // decide. If 1 succeeds and 2 fails, the value of 1 returns.
        if (r.ok) {
            self->m_storedDefault = server;
        } else if (n == self->m_defaultWrite && !r.readOnly && self->m_defaultServer != self->m_storedDefault) {
            self->m_defaultServer = self->m_storedDefault;
            emit self->defaultServerChanged();
        }
    });
}

bool ServerListModel::restore()
{
    if (!m_store)
        return false;
    std::optional<ServerList> list;
    // The callback fills a local by reference, and the result is used right after the call. The
    // local is assigned only once fromMap has returned, so a parse that throws leaves it empty and
    // the current rows stay.
    m_store->read("serverlist", [&](const Json *stored) {
        if (stored)
            list = ServerList::fromMap(*stored);
    });
    if (list) {
        const int before = count();
        beginResetModel();
        m_servers = list->servers;
        endResetModel();
        // The rows just read are what a later failed write falls back to.
        m_storedServers = m_servers;
        if (count() != before)
            emit countChanged();
    }
    std::optional<ServerItem> server;
    m_store->read("defaultserver", [&](const Json *stored) {
        if (stored)
            server = ServerItem::fromMap(*stored);
    });
    const ServerItem next = server.value_or(ServerItem::placeholder());
    m_storedDefault = next;
    if (next != m_defaultServer) {
        m_defaultServer = next;
        emit defaultServerChanged();
    }
    // Asks whether the key exists, not whether it was readable: a stored list that failed to parse
    // still gives true.
    return m_store->contains("serverlist");
}

void ServerListModel::storeList()
{
    if (!m_store)
        return;
    ServerList list;
    list.servers = m_servers;
    const quint64 n = ++m_listWrite;
    // The callback keeps its own copy of the rows, since m_servers may have changed again by the
    // time it runs. The QPointer covers the model being destroyed before then.
    m_store->write("serverlist", list.toMap(), [self = QPointer(this), n, written = m_servers](const SaveResult &r) {
        if (!self)
            return;
        if (r.ok)
            self->m_storedServers = written;
        else if (n == self->m_listWrite && !r.readOnly)
            self->putBackList();
    });
}

// The stored rows may differ from the current ones in any number of places, so views get a full
// reset instead of row signals.
void ServerListModel::putBackList()
{
    if (m_servers == m_storedServers)
        return;
    const int before = count();
    beginResetModel();
    m_servers = m_storedServers;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

} // namespace tuneloft

#include "moc_ServerListModel.cpp"

#pragma once

#include "connection/KnownServers.h"
#include "core/Registry.h"
#include "models/ServerItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class StoreService;

// The stored player servers, one row each, and the last server connected to. Every edit is
// stored at once and reaches views in place: one row inserted, removed or changed. An edit that
// could not be stored is put back (in a read-only session it lasts until the remote closes).
class ServerListModel : public QAbstractListModel, public KnownServers
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(ServerListModel)

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The placeholder while there is none.
    Q_PROPERTY(tuneloft::ServerItem defaultServer READ defaultServer NOTIFY defaultServerChanged)

public:
    enum Role {
        ServerIdRole = Qt::UserRole + 1,
        ServerNameRole,
        ServerIpRole,
        ServerPortRole,
        AddressRole, // "ip:port"
    };
    Q_ENUM(Role)

    explicit ServerListModel(StoreService *store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_servers.size()); }

    const QList<ServerItem> &servers() const { return m_servers; }
    // The placeholder when the row does not exist.
    Q_INVOKABLE tuneloft::ServerItem serverAt(int row) const override;
    // The first row with this id, -1 for none.
    Q_INVOKABLE int rowOf(const QString &id) const;

    // Appends a server under a new id, which it returns.
    Q_INVOKABLE QString addServer(const QString &name, const QString &ip, const QString &port);
    // Changes the first server with this id; an unknown id changes nothing.
    Q_INVOKABLE void updateServer(const QString &id, const QString &name, const QString &ip, const QString &port);
    // Removes every server with this id.
    Q_INVOKABLE void deleteServer(const QString &id);

    ServerItem defaultServer() const override { return m_defaultServer; }
    // Remembers the server to connect to at the next start.
    void setDefaultServer(const ServerItem &server) override;

    // Takes the stored list and default server; a value that cannot be read leaves its own as
    // it is. False when the store holds no list at all, as on a first start.
    bool restore();

signals:
    void countChanged();
    void defaultServerChanged();

private:
    void storeList();
    void putBackList();

    // What the store holds, and the latest write of each value.
    QList<ServerItem> m_storedServers;
    ServerItem m_storedDefault = ServerItem::placeholder();
    quint64 m_listWrite = 0;
    quint64 m_defaultWrite = 0;

    StoreService *m_store;
    QList<ServerItem> m_servers;
    ServerItem m_defaultServer = ServerItem::placeholder();
};

} // namespace tuneloft

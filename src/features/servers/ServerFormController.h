#pragma once

#include "core/Registry.h"
#include "models/ServerItem.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class ServerListModel;

// The texts of the new-server and edit-server forms. They outlive the forms, so leaving a
// form and coming back keeps what was typed; saving hands them to the server list.
class ServerFormController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(ServerFormController)

    Q_PROPERTY(QString newServerName READ newServerName NOTIFY newServerChanged)
    Q_PROPERTY(QString newServerIP READ newServerIP NOTIFY newServerChanged)
    Q_PROPERTY(QString newServerPort READ newServerPort NOTIFY newServerChanged)
    // The id of the server being edited; its texts follow.
    Q_PROPERTY(QString editServerID READ editServerID NOTIFY editServerChanged)
    Q_PROPERTY(QString editServerName READ editServerName NOTIFY editServerChanged)
    Q_PROPERTY(QString editServerIP READ editServerIP NOTIFY editServerChanged)
    Q_PROPERTY(QString editServerPort READ editServerPort NOTIFY editServerChanged)

public:
    explicit ServerFormController(ServerListModel *servers, QObject *parent = nullptr);

    QString newServerName() const { return m_new.serverName; }
    QString newServerIP() const { return m_new.serverIP; }
    QString newServerPort() const { return m_new.serverPort; }
    Q_INVOKABLE void setNewServerFields(const QString &name, const QString &ip, const QString &port);
    // A scanned server: named after its address until the user names it.
    Q_INVOKABLE void setNewServerFrom(const tuneloft::ServerItem &scanned);
    // Adds the new server's texts to the list; returns its id.
    Q_INVOKABLE QString saveNewServer();

    QString editServerID() const { return m_edit.serverID; }
    QString editServerName() const { return m_edit.serverName; }
    QString editServerIP() const { return m_edit.serverIP; }
    QString editServerPort() const { return m_edit.serverPort; }
    // Takes the texts of the list's row to edit.
    Q_INVOKABLE void startEditing(int row);
    Q_INVOKABLE void setEditServerFields(const QString &name, const QString &ip, const QString &port);
    // Writes the edited texts into the list entry with the edited id.
    Q_INVOKABLE void saveEditedServer();

signals:
    void newServerChanged();
    void editServerChanged();

private:
    void setEdit(const ServerItem &server);

    ServerListModel *m_servers;
    ServerItem m_new;
    ServerItem m_edit;
};

} // namespace tuneloft

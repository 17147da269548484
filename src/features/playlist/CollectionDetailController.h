#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class RecordListModel;
class ShellController;

// Which saved playlist collection the user opened, kept while the screens come and go, and
// what the user does with its items. Every intent returns whether its command went out.
class CollectionDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(CollectionDetailController)

    Q_PROPERTY(QString selectedCollectionName READ selectedCollectionName WRITE setSelectedCollectionName NOTIFY
                   selectedCollectionNameChanged)

public:
    // What the whole collection does to the current playlist.
    enum ClearMode {
        AddToPlaylist = 0,    // appended
        SwitchToPlaylist = 1, // replaces it
    };
    Q_ENUM(ClearMode)

    // items: the opened collection's items as the player sends them (see CollectionItem); the
    // list the player sends with the other browsable content, handed over at wiring.
    CollectionDetailController(SendCommand send, ShellController *shell, RecordListModel *items, QObject *parent);

    QString selectedCollectionName() const { return m_selectedCollectionName; }
    void setSelectedCollectionName(const QString &name);

    // Selects a collection of the list the player sent and shows its items.
    Q_INVOKABLE void openCollection(const QVariant &name);
    // The detail screen calls this whenever it is built; the items are asked for once per
    // visit, not again when a resize or a change of layout rebuilds the screen.
    Q_INVOKABLE bool screenBuilt();
    Q_INVOKABLE bool requestItems();

    // Items by row of the collection's items.
    Q_INVOKABLE bool queue(int row, tuneloft::QueueAction::Action action);
    // Sends the items held now, even none.
    Q_INVOKABLE bool addAll(tuneloft::CollectionDetailController::ClearMode mode);

signals:
    void selectedCollectionNameChanged();

private:
    // The title and location of the row; false outside the list.
    bool item(int row, QString *title, QString *location) const;

    SendCommand m_send;
    ShellController *m_shell = nullptr;
    RecordListModel *m_items = nullptr;
    QString m_selectedCollectionName;
    bool m_requested = false;
};

} // namespace tuneloft

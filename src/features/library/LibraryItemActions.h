#pragma once

#include "connection/SendCommand.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class LibraryContentController;
class LibraryDetailController;
class PlayerFeatures;
class ShellController;
class PagedListModel;

// What the item menu and a tap do with a row of the open library's page. Each returns
// whether its command went out.
class LibraryItemActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the item actions belong to LibraryDetailController")

public:
    struct Parts
    {
        SendCommand send;
        LibraryContentController *content = nullptr;
        PlayerFeatures *features = nullptr;
        ShellController *shell = nullptr;
    };
    LibraryItemActions(LibraryDetailController *library, Parts parts);

    Q_INVOKABLE bool queue(int row, tuneloft::QueueAction::Action action);
    // Writes the new flag into the row once the toggle went out.
    Q_INVOKABLE bool toggleFavorite(int row);
    // Needs the player's "ar" switch; selects the file and shows the local player. Returns
    // whether it did.
    Q_INVOKABLE bool playLocal(int row);
    // The player's "ar" switch: local play needs it on. The map is passed so bindings follow it.
    Q_INVOKABLE bool localPlayAllowed(const QVariantMap &features) const;

private:
    PagedListModel *page() const;
    // "id_table" of the row, as the queue and favourite commands name it; empty outside the page.
    QString itemRef(int row) const;

    LibraryDetailController *m_library;
    Parts m_parts;
};

} // namespace tuneloft

#pragma once

#include "features/playlist/Playlist.h"
#include "models/InPlaceListModel.h"

#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The current playlist as a list model. It can hold thousands of entries and the player
// resends all of them after every change, so rows are updated in place: a renamed entry
// redraws one row, an added or removed one inserts or removes one.
//
// The base is named with its namespace: Qt 6.4's type registrar drops an unqualified one, and
// QML tools would not see count.
class PlaylistModel : public tuneloft::InPlaceListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the current playlist is PlaylistController.playlist")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    enum Role { FileIdRole = Qt::UserRole + 1, TitleRole, FilePathRole };
    Q_ENUM(Role)

    explicit PlaylistModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Playlist &playlist() const { return m_playlist; }
    int currentIndex() const { return m_playlist.currentIndex; }

    // Touches no row.
    void setCurrentIndex(int index);
    void setItems(const QList<PlaylistItem> &items);
    // The list as the player sent it: titles are cut to a displayable length (they are only
    // shown); the paths stay whole, commands and the watched list use them.
    void setPlayerItems(const QList<PlaylistItem> &items);
    void clear() { setItems({}); }

    Q_INVOKABLE tuneloft::PlaylistItem get(int row) const;

signals:
    void currentIndexChanged();

private:
    Playlist m_playlist;
};

} // namespace tuneloft

#pragma once

#include "models/Playlist.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The current playlist as a list model: it can hold thousands of entries, so views get
// rows instead of one big list value.
class PlaylistModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the current playlist belongs to ServerDataController")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Bumped when the playlist's watchers must redraw although no row changed.
    Q_PROPERTY(int revision READ revision NOTIFY refreshed)

public:
    enum Role { FileIdRole = Qt::UserRole + 1, TitleRole, FilePathRole };
    Q_ENUM(Role)

    explicit PlaylistModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Playlist &playlist() const { return m_playlist; }
    int currentIndex() const { return m_playlist.currentIndex; }
    int count() const { return int(m_playlist.items.size()); }
    int revision() const { return m_revision; }

    // Without notify the new index shows at the next refresh.
    void setCurrentIndex(int index, bool notify = true);
    void setItems(QList<PlaylistItem> items);
    void clear() { setItems({}); }

    Q_INVOKABLE tuneloft::PlaylistItem get(int row) const;
    Q_INVOKABLE void refresh();

signals:
    void currentIndexChanged();
    void countChanged();
    void refreshed();

private:
    Playlist m_playlist;
    int m_revision = 0;
};

} // namespace tuneloft

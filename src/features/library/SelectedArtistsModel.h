#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The artists the user picked as library filters, over all libraries, in the order picked.
// A pick is an (artist id, library id) pair, held at most once. Its roles are the artist
// page's: artist_id, artist_name, artist_photo, libid.
class SelectedArtistsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the selection belongs to ArtistsController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ArtistIdRole = Qt::UserRole + 1,
        ArtistNameRole,
        ArtistPhotoRole,
        LibraryIdRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_picks.size()); }

    // An artist record of the artist page. False (nothing added) when it lacks an integer
    // artist_id or libid, or is picked already.
    bool add(const QVariant &artist);
    // False when there is no such pick.
    bool remove(qint64 artistId, qint64 libraryId);
    bool contains(qint64 artistId, qint64 libraryId) const;
    // The artist ids picked for one library, in the order picked.
    QList<qint64> artistIds(qint64 libraryId) const;
    void clear();

signals:
    void countChanged();

private:
    struct Pick
    {
        qint64 artistId = 0;
        qint64 libraryId = 0;
        QVariant name;
        QVariant photo;
    };
    qsizetype indexOf(qint64 artistId, qint64 libraryId) const;

    QList<Pick> m_picks;
};

} // namespace tuneloft

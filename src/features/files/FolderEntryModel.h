#pragma once

#include "models/InPlaceListModel.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The entries of one folder the player listed, folders and files alike. Roles: name, folder
// (bool), icon (a picture URL for files), fullPath (network drive files only).
class FolderEntryModel : public tuneloft::InPlaceListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("folder listings belong to their controllers")

public:
    struct Entry
    {
        QString name;
        bool folder = false;
        QString ext;
        QString fullPath;
        bool operator==(const Entry &) const = default;
    };

    enum Role { NameRole = Qt::UserRole + 1, FolderRole, IconRole, FullPathRole };

    using InPlaceListModel::InPlaceListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEntries(const QList<Entry> &entries);
    // Null when there is no such row.
    const Entry *entry(int row) const;

    // User files: the "dirs" names, then the "files" objects ({name, ext}).
    static QList<Entry> fromUserListing(const QVariantList &dirs, const QVariantList &files);
    // Network drive: "filelist" objects in order; "type" "dir" is a folder, anything else a file.
    static QList<Entry> fromDriveListing(const QVariantList &fileList);

private:
    QList<Entry> m_entries;
};

} // namespace tuneloft

/*
 * Presents one folder's entries to QML as a flat list, and turns the player's two listing formats
 * into those entries. The static readers only build a list; setEntries() puts it into the model
 * and ends the loading state. Row lookups go through entry(), which holds the bounds check for
 * data() as well as for outside callers.
 */
#include "features/files/FolderEntryModel.h"

#include "features/files/FileTypeIcons.h"

#include <QVariantMap>

namespace tuneloft {

// Rows have no children, so a valid parent has none to count, as Qt expects of a flat model.
int FolderEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant FolderEntryModel::data(const QModelIndex &index, int role) const
{
    // An invalid index becomes row -1, for which entry() gives null and the result is an empty
    // variant.
    const Entry *e = entry(index.isValid() ? index.row() : -1);
    if (!e)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return e->name;
    case FolderRole:
        return e->folder;
    case IconRole:
        return e->folder ? QString() : FileTypeIcons::iconUrl(e->ext);
    case FullPathRole:
        return e->fullPath;
    }
    return {};
}

QHash<int, QByteArray> FolderEntryModel::roleNames() const
{
    return {{NameRole, "name"}, {FolderRole, "folder"}, {IconRole, "icon"}, {FullPathRole, "fullPath"}};
}

// The pointer leads into m_entries, so use it at once and do not keep it across setEntries().
const FolderEntryModel::Entry *FolderEntryModel::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

void FolderEntryModel::setEntries(const QList<Entry> &entries)
{
    // Two entries count as the same row when name and kind both match: a file "Live" and a folder
    // "Live" are different rows, while a file whose ext alone changed is the same one.
    replaceRows(
        m_entries, entries, [](const Entry &a, const Entry &b) { return a.name == b.name && a.folder == b.folder; },
        [](const Entry &a, const Entry &b) {
            QList<int> roles;
            if (a.name != b.name || a.folder != b.folder)
                roles << NameRole << FolderRole << IconRole << FullPathRole;
            else if (a.ext != b.ext)
                roles << IconRole;
            if (roles.isEmpty() && a.fullPath != b.fullPath)
                roles << FullPathRole;
            return roles;
        });
    // The listing is the answer to the folder request.
    setLoading(false);
}

namespace {

// A missing key gives an empty string, not an error.
QString text(const QVariantMap &m, const char *key)
{
    return m.value(QLatin1String(key)).toString();
}

} // namespace

// Folders come first whatever the names: dirs ["Films"] and one file "a.mp3" give row 0 "Films"
// and row 1 "a.mp3".
QList<FolderEntryModel::Entry> FolderEntryModel::fromUserListing(const QVariantList &dirs, const QVariantList &files)
{
    QList<Entry> entries;
    entries.reserve(dirs.size() + files.size());
    for (const QVariant &d : dirs)
        entries.append({.name = d.toString(), .folder = true, .ext = {}, .fullPath = {}});
    for (const QVariant &f : files) {
        const QVariantMap m = f.toMap();
        entries.append({.name = text(m, "name"), .folder = false, .ext = text(m, "ext"), .fullPath = {}});
    }
    return entries;
}

// Each item yields one entry, even one that is not an object, which becomes a file with an empty
// name. Row numbers therefore match positions in the player's list.
QList<FolderEntryModel::Entry> FolderEntryModel::fromDriveListing(const QVariantList &fileList)
{
    QList<Entry> entries;
    entries.reserve(fileList.size());
    for (const QVariant &v : fileList) {
        const QVariantMap m = v.toMap();
        const bool folder = text(m, "type") == QLatin1String("dir");
        // Folders carry neither ext nor full path, even if the player sent them.
        entries.append({.name = text(m, "name"),
                        .folder = folder,
                        .ext = folder ? QString() : text(m, "ext"),
                        .fullPath = folder ? QString() : text(m, "full_path")});
    }
    return entries;
}

} // namespace tuneloft

#include "moc_FolderEntryModel.cpp"

/*
 * Converts a playlist entry from the player's JSON and into a map, using the same three keys both
 * ways; the first field that fails ends the reading.
 */
#include "features/playlist/PlaylistItem.h"

namespace tuneloft {

PlaylistItem PlaylistItem::fromMap(const Json &entry)
{
    PlaylistItem item;
    item.fileid = json::integer(json::member(entry, "fileid"), "fileid");
    item.filepath = json::text(json::member(entry, "filepath"), "filepath");
    item.title = json::text(json::member(entry, "title"), "title");
    return item;
}

QVariantMap PlaylistItem::toMap() const
{
    return {
        {QStringLiteral("fileid"), fileid}, {QStringLiteral("title"), title}, {QStringLiteral("filepath"), filepath}};
}

} // namespace tuneloft

#include "moc_PlaylistItem.cpp"

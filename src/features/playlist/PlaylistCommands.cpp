/*
 * Builds the command texts for the playlist, the collections and the streams the player plays;
 * sending them is left to the callers. Commands made of numbers are put together as short
 * single-quoted texts, a collection name goes through keyed(), and titles, addresses and item
 * lists are encoded as JSON.
 */
#include "features/playlist/PlaylistCommands.h"

#include "protocol/CommandJson.h"
#include "protocol/CommandText.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kPlaylistPlayNow("playlistplaynow");
const CommandKey kReorderPlaylist("reorderplaylist");
const CommandKey kRemoveFromPlaylist("removefromplaylist");
const CommandKey kCollectionItems("getcollectionitems");
const CommandKey kCollectionsAddToList("collectionsaddtolist");
const CommandKey kPcPlayNow("pcplaynow");
const CommandKey kPcAddToNext("pcaddtonext");
const CommandKey kPcAddToList("pcaddtolist");

// Position alone tells the two strings apart: url first, then title.
OrderedJson pair(const QString &url, const QString &title)
{
    return OrderedJson::array({jsonText(url), jsonText(title)});
}

} // namespace

QString playlistPlayNow(int index)
{
    return singleQuoted()("{'")(kPlaylistPlayNow)("':")(index)("}");
}

QString reorderPlaylist(qint64 fileId, int oldIndex, int newIndex)
{
    // File 42 dragged from row 0 to below row 1 gives '42_0_2': the new index is a gap, counted
    // before the row is taken out.
    return singleQuoted()("{'")(kReorderPlaylist)("':'")(fileId)("_")(oldIndex)("_")(newIndex)("'}");
}

QString removeFromPlaylist(qint64 fileId, int index)
{
    // The row goes along with the file id because a file may be queued twice; file 42 in row 3
    // gives '42_3'.
    return singleQuoted()("{'")(kRemoveFromPlaylist)("':'")(fileId)("_")(index)("'}");
}

QString getCollectionItems(const QString &collectionName)
{
    return keyed(kCollectionItems, collectionName);
}

QString collectionsAddToList(const QVariantList &items, bool replacePlaylist)
{
    OrderedJson inner = OrderedJson::object();
    inner["items"] = jsonValue(items);
    inner["clearmode"] = replacePlaylist ? 1 : 0;
    return encodedCommand(kCollectionsAddToList, std::move(inner));
}

QString get_Url_Title(const CommandKey &key, const QString &url, const QString &title)
{
    return encodedCommand(key, OrderedJson::array({pair(url, title)}));
}

QString pcPlayNow(const QString &url, const QString &title)
{
    return encodedCommand(kPcPlayNow, pair(url, title));
}

QString pcAddToNext(const QString &url, const QString &title)
{
    return get_Url_Title(kPcAddToNext, url, title);
}

QString pcAddToList(const QString &url, const QString &title)
{
    return get_Url_Title(kPcAddToList, url, title);
}

} // namespace tuneloft::protocol

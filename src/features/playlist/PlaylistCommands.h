#pragma once

// The current playlist's and the collections' commands, and the streams the player plays.
// Texts follow the rules of protocol/CommandText.h (a null text is a refused command).
#include "protocol/QueueAction.h"

#include <QString>
#include <QVariantList>

namespace tuneloft::protocol {

class CommandKey;

// --- Current playlist and collections --------------------------------------

// {'playlistplaynow':<index>}
QString playlistPlayNow(int index);
// {'reorderplaylist':'<fileid>_<old>_<new>'}
QString reorderPlaylist(qint64 fileId, int oldIndex, int newIndex);
// {'removefromplaylist':'<fileid>_<index>'}
QString removeFromPlaylist(qint64 fileId, int index);
QString getCollectionItems(const QString &collectionName);
// {"collectionsaddtolist":{"items":<items>,"clearmode":0|1}}; items are
// written back as received (a list of [title, location] pairs).
QString collectionsAddToList(const QVariantList &items, bool replacePlaylist);

// --- Streams played by the player server -----------------------------------

// {"<key>":[[url,title]]}
QString get_Url_Title(const CommandKey &key, const QString &url, const QString &title);
// {"pcplaynow":[url,title]}: the pair itself, unlike the two below.
QString pcPlayNow(const QString &url, const QString &title);
QString pcAddToNext(const QString &url, const QString &title);
QString pcAddToList(const QString &url, const QString &title);
inline constexpr QueueCommands<const QString &, const QString &> kStreamQueue{&pcAddToList, &pcAddToNext, &pcPlayNow};

} // namespace tuneloft::protocol

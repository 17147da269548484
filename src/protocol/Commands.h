#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

// Every command text the remote sends to the player server. The server reads
// the frames character for character, so hand-built texts keep their exact
// quotes and blanks, and encoded ones are compact JSON with keys in order.
//
// A value that holds the quote character of the template it is inserted into
// (single quote in single-quote texts, double quote in double-quote texts)
// could end its field early, so such a builder returns a null QString: the
// caller must not send it and reports "couldn't send command". A valid
// command is never empty.
namespace tuneloft::protocol {

// --- Transport -------------------------------------------------------------

// The player's own buttons, each sent as {'send':{'cmd':'<word>'}}.
enum class Transport {
    Play,             // play
    Stop,             // stop
    Previous,         // prev
    Next,             // nxt
    StepBackward,     // fb
    StepForward,      // ff
    VolumeDown,       // vol_minus
    VolumeUp,         // vol_plus
    Mute,             // mute
    LeftChannel,      // achl
    Stereo,           // achs
    RightChannel,     // achr
    Ratio,            // vratio
    ToggleQr,         // toggleqr
    OnScreenControls, // v_ctrlbar
    PlayerPlaylist,   // v_playlist
    NextInfo,         // nextinfo
    Sing,             // sing
    Shuffle,          // shuffle
    Repeat,           // repeat
    SavePlaylist,     // saveplaylist
    ClearPlaylist,    // clearplaylist
};
inline constexpr int kTransportCount = int(Transport::ClearPlaylist) + 1;
QLatin1String transportWord(Transport t);
QString transport(Transport t);
// {'send':{'cmd':'<cmd>'}} for any cmd word.
QString transport(QStringView cmd);
// {'send':{'cmd':'atrack', 'opt':'<n>'}}, n counted from 1.
QString audioTrack(int n);
QString powerOff(const QString &adminKey);

// Every command name the remote sends (message keys and transport words), so that checks can
// make sure no screen writes one itself.
QStringList commandNames();

// --- Requests and connection-time queries ----------------------------------

// {'get': '<name>'} for gas, kb, getlibraries, getplaylistcollection,
// getplaylistitems, getfavoriteitems, geteq, getemojimsg.
QString request(QStringView name);
// {'get':'gettvshowfile', 'q':'<search>'}
QString getTvShowFile(const QString &search);
QString chkAdmin(const QString &adminKey);
QString sessionInfo(const QString &adminKey);
QString flyTxt(const QString &adminKey);

// The requests sent right after connecting, in sending order. An entry is
// null when the admin key or the search text cannot be carried; the sender
// refuses that one and goes on with the rest.
QStringList initialRequests(const QString &adminKey, const QString &tvSearchText);

// --- Library items (item reference: id + "_" + table name) ------------------

QString addToAndPlay(const QString &itemRef);
QString addToNext(const QString &itemRef);
QString addToList(const QString &itemRef);
// {'togglefavorite':'<itemRef>_<1|0>'}
QString toggleFavorite(const QString &itemRef, bool favorite);

// Values shared by the library and artist queries.
struct LibraryQuery
{
    QString libraryId;
    QString tableName;
    QString pageSize; // the setting's text, written bare
    QString wildcard; // "start", "contain" or "end"
    QString order;    // "ASC" or "DESC"
    QString search;
    QList<int> artistIds; // library query only: "[4, 17]", "[]" when none
};

enum class LibraryPage {
    First,    // no page number
    Next,     // with 'currentpage'
    Previous, // with 'currentpage', and no blank before 'artists'
};

// getlibraryitemsv207; page is used by Next and Previous only.
QString libraryItems(const LibraryQuery &q, LibraryPage form = LibraryPage::First, int page = 0);

enum class ArtistsForm {
    Open,          // library opened, artist search icon: quoted libid
    Typed,         // each change of the artist search box
    MethodChanged, // search method changed on the artist filter; keyboard panel
    NextPage,      // two blanks before 'pagesize'
    PreviousPage,  // one blank before 'pagesize'; keyboard panel
};

// artists; page is used by NextPage and PreviousPage only.
QString artists(const LibraryQuery &q, ArtistsForm form, int page = 0);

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
QString get_Url_Title(const QString &key, const QString &url, const QString &title);
// {"pcplaynow":[url,title]}: the pair itself, unlike the two below.
QString pcPlayNow(const QString &url, const QString &title);
QString pcAddToNext(const QString &url, const QString &title);
QString pcAddToList(const QString &url, const QString &title);

// --- TV channels -----------------------------------------------------------

// {'gettvshowitems':['<file>','<group>', '<search>' ]}
QString getTvShowItems(const QString &fileName, const QString &groupName, const QString &search);

// --- Online video ----------------------------------------------------------

// {'getytdata': '<text>', 'SearchResultKey':"<key>"}
QString getYtData(const QString &text, const QString &searchResultKey);
QString getYtMoreData(const QString &text, const QString &searchResultKey);
// {"ytplaynow":{"url":...,"title":...}} and the same for the two below.
QString ytPlayNow(const QString &url, const QString &title);
QString ytAddToNext(const QString &url, const QString &title);
QString ytAddToList(const QString &url, const QString &title);
// title is the result's own title; the "[YouTube] " tag is added here.
QString ytDownload(const QString &url, const QString &title, const QString &duration, const QString &thumbnailUrl,
                   const QString &adminKey, const QString &userKey);
QString ytDownloadList(const QString &adminKey);
// {"ytwsadmindownload":"<url>"}
QString ytWsAdminDownload(const QString &url);
QString ytWsAdminCancelDl(const QString &url);

// --- Equalizer and on-screen messages --------------------------------------

// {"seteq":[[bands...],tempo,key]}, every number written as a real.
QString setEq(const QList<double> &bands, double tempo, double key);
QString setEqReset();
QString setEqKaraoke();
QString cmdSendMessage(const QString &text);
QString cmdEmojiId(const QString &emojiId);

// --- Admin: session timer and flying text ----------------------------------

// {'sessiononend':'on'} or, when ended, {'sessiononend':'end'}.
QString sessionOnEnd(bool ended);
// {'sessiontimeronoff': {'onoff': 'true', 'adminkey': '<key>'} }
QString sessionTimerOnOff(bool on, const QString &adminKey);
// {'sessionplus': {'time': [h, m], 'adminkey': '<key>'} }
QString sessionPlus(int hour, int minute, const QString &adminKey);
// {'showhidesessiontime':{'adminkey': '<key>', 'showhide': 'true'}}
QString showHideSessionTime(bool show, const QString &adminKey);
QString flyTxtSave(const QString &adminKey);
// {'flytxtchecked': '1', 'adminkey': '<key>', 'index': <i> }
QString flyTxtChecked(bool checked, const QString &adminKey, int index);
// The three toggles below send '1' to switch the feature on, '0' to switch
// it off: {'flytxtislive': '1', 'adminkey': '<key>'}.
QString flyTxtIsLive(bool on, const QString &adminKey);
QString flyTxtAnimation(bool on, const QString &adminKey);
QString flyTxtRColor(bool on, const QString &adminKey);

// --- User files (single quotes) --------------------------------------------

// {'getuserfiles': ',,' }
QString getUserFilesTop();
// {'getuserfiles': '<parent of root>,,'}
QString getUserFilesUp(const QString &root);
// {'getuserfiles': '<root>,,<folder>' }
QString getUserFilesDir(const QString &root, const QString &folder);
QString addUserFilePlayNow(const QString &root, const QString &name);
QString addUserFileToNext(const QString &root, const QString &name);
QString addUserFileToPlaylist(const QString &root, const QString &name);

// --- Network drive ---------------------------------------------------------

// The drive screen's forms use double quotes.
// {"getnetworkfiles": ",," }
QString getNetworkFilesTop();
// {"getnetworkfiles": "<parent of root>,,"}
QString getNetworkFilesUp(const QString &root);
// {"getnetworkfiles": "<root>,,<name>" }
QString getNetworkFilesDir(const QString &root, const QString &name);
// {"addnetworkfileplaynow":"<folder>,,<name>"}
QString addNetworkFilePlayNow(const QString &folder, const QString &name);
QString addNetworkFileToNext(const QString &folder, const QString &name);
QString addNetworkFileToPlaylist(const QString &folder, const QString &name);

// The local video player queues the same file in single quotes, with the
// reference (folder + ",," + name) it was given: {'addnetworkfileplaynow':'<ref>'}.
QString addNetworkFilePlayNowRef(const QString &fileRef);
QString addNetworkFileToNextRef(const QString &fileRef);
QString addNetworkFileToPlaylistRef(const QString &fileRef);

} // namespace tuneloft::protocol

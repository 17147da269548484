/*
 * Forwards each call from QML to the protocol function of the same name and returns its text
 * unchanged. Only setEq, libraryItems and artists do work of their own first: they turn loosely
 * typed QML lists, maps and strings into the types the protocol functions take, with toQuery
 * shared by the last two. Nothing is stored between calls. The arguments of the others go through
 * unchanged and in the same order, so a change to a protocol signature has to be mirrored in both
 * the method here and its declaration.
 */
#include "helper/CommandsBridge.h"

#include "protocol/Commands.h"

namespace tuneloft {

namespace {

// Copies the query map field by field. A missing key reads as an invalid QVariant, so it becomes
// an empty string or an empty list instead of an error. pageSize is carried as text, not as a
// number.
protocol::LibraryQuery toQuery(const QVariantMap &m)
{
    protocol::LibraryQuery q;
    q.libraryId = m.value(QStringLiteral("libraryId")).toString();
    q.tableName = m.value(QStringLiteral("tableName")).toString();
    q.pageSize = m.value(QStringLiteral("pageSize")).toString();
    q.wildcard = m.value(QStringLiteral("wildcard")).toString();
    q.order = m.value(QStringLiteral("order")).toString();
    q.search = m.value(QStringLiteral("search")).toString();
    // toInt() gives 0 for an entry that is no number, and the entry is still appended: [4, "x", 9]
    // becomes 4, 0, 9.
    for (const QVariant &v : m.value(QStringLiteral("artistIds")).toList())
        q.artistIds.append(v.toInt());
    return q;
}

} // namespace

QString Commands::transport(const QString &cmd) const
{
    return protocol::transport(cmd);
}

QString Commands::request(const QString &name) const
{
    return protocol::request(name);
}

QString Commands::setEq(const QVariantList &bands, double tempo, double key) const
{
    QList<double> values;
    // Each band keeps its position: a value that can't be read as a number becomes 0 rather than
    // being skipped, so [3, "x", -2] goes on as 3, 0, -2 and later bands don't shift.
    for (const QVariant &v : bands)
        values.append(v.toDouble());
    return protocol::setEq(values, tempo, key);
}

QString Commands::collectionsAddToList(const QVariantList &items, bool replacePlaylist) const
{
    return protocol::collectionsAddToList(items, replacePlaylist);
}

QString Commands::libraryItems(const QVariantMap &query, const QString &form, int page) const
{
    // The match is exact and case-sensitive, and whatever is left falls to First, so "Next" with a
    // capital asks for the first page. page is passed along in each case, First included.
    const auto f = form == QLatin1String("next")       ? protocol::LibraryPage::Next
                   : form == QLatin1String("previous") ? protocol::LibraryPage::Previous
                                                       : protocol::LibraryPage::First;
    return protocol::libraryItems(toQuery(query), f, page);
}

QString Commands::artists(const QVariantMap &query, const QString &form, int page) const
{
    using F = protocol::ArtistsForm;
    // "open" isn't tested by name: it and an unknown form both end in Open. A new form needs a
    // branch here as well as an enum value, or it would quietly act as Open.
    const F f = form == QLatin1String("typed")           ? F::Typed
                : form == QLatin1String("methodChanged") ? F::MethodChanged
                : form == QLatin1String("nextPage")      ? F::NextPage
                : form == QLatin1String("previousPage")  ? F::PreviousPage
                                                         : F::Open;
    return protocol::artists(toQuery(query), f, page);
}

// The number goes on as given; no shift between counting from 0 and from 1 happens here.
QString Commands::audioTrack(int n) const
{
    return protocol::audioTrack(n);
}

QString Commands::powerOff(const QString &adminKey) const
{
    return protocol::powerOff(adminKey);
}

QString Commands::getTvShowFile(const QString &search) const
{
    return protocol::getTvShowFile(search);
}

QString Commands::chkAdmin(const QString &adminKey) const
{
    return protocol::chkAdmin(adminKey);
}

QString Commands::sessionInfo(const QString &adminKey) const
{
    return protocol::sessionInfo(adminKey);
}

QString Commands::flyTxt(const QString &adminKey) const
{
    return protocol::flyTxt(adminKey);
}

QStringList Commands::initialRequests(const QString &adminKey, const QString &tvSearchText) const
{
    return protocol::initialRequests(adminKey, tvSearchText);
}

QString Commands::addToAndPlay(const QString &itemRef) const
{
    return protocol::addToAndPlay(itemRef);
}

QString Commands::addToNext(const QString &itemRef) const
{
    return protocol::addToNext(itemRef);
}

QString Commands::addToList(const QString &itemRef) const
{
    return protocol::addToList(itemRef);
}

// Despite the name, no state is flipped here: the caller passes the flag to use, and two calls
// with the same arguments hand on the same values.
QString Commands::toggleFavorite(const QString &itemRef, bool favorite) const
{
    return protocol::toggleFavorite(itemRef, favorite);
}

QString Commands::playlistPlayNow(int index) const
{
    return protocol::playlistPlayNow(index);
}

// Moving file 77 from index 5 to index 2 is reorderPlaylist(77, 5, 2). fileId is 64-bit, so don't
// narrow it to int like the two positions; a larger id would be cut off.
QString Commands::reorderPlaylist(qint64 fileId, int oldIndex, int newIndex) const
{
    return protocol::reorderPlaylist(fileId, oldIndex, newIndex);
}

QString Commands::removeFromPlaylist(qint64 fileId, int index) const
{
    return protocol::removeFromPlaylist(fileId, index);
}

QString Commands::getCollectionItems(const QString &collectionName) const
{
    return protocol::getCollectionItems(collectionName);
}

QString Commands::get_Url_Title(const QString &key, const QString &url, const QString &title) const
{
    return protocol::get_Url_Title(key, url, title);
}

QString Commands::pcPlayNow(const QString &url, const QString &title) const
{
    return protocol::pcPlayNow(url, title);
}

QString Commands::pcAddToNext(const QString &url, const QString &title) const
{
    return protocol::pcAddToNext(url, title);
}

QString Commands::pcAddToList(const QString &url, const QString &title) const
{
    return protocol::pcAddToList(url, title);
}

QString Commands::getTvShowItems(const QString &fileName, const QString &groupName, const QString &search) const
{
    return protocol::getTvShowItems(fileName, groupName, search);
}

// The text comes first and the key second, the reverse of get_Url_Title, where the key leads.
QString Commands::getYtData(const QString &text, const QString &searchResultKey) const
{
    return protocol::getYtData(text, searchResultKey);
}

// Takes the same two arguments as getYtData; no page position is kept or passed here.
QString Commands::getYtMoreData(const QString &text, const QString &searchResultKey) const
{
    return protocol::getYtMoreData(text, searchResultKey);
}

QString Commands::ytPlayNow(const QString &url, const QString &title) const
{
    return protocol::ytPlayNow(url, title);
}

QString Commands::ytAddToNext(const QString &url, const QString &title) const
{
    return protocol::ytAddToNext(url, title);
}

QString Commands::ytAddToList(const QString &url, const QString &title) const
{
    return protocol::ytAddToList(url, title);
}

QString Commands::ytDownload(const QString &url, const QString &title, const QString &duration,
                   const QString &thumbnailUrl, const QString &adminKey, const QString &userKey) const
{
    return protocol::ytDownload(url, title, duration, thumbnailUrl, adminKey, userKey);
}

QString Commands::ytDownloadList(const QString &adminKey) const
{
    return protocol::ytDownloadList(adminKey);
}

QString Commands::ytWsAdminDownload(const QString &url) const
{
    return protocol::ytWsAdminDownload(url);
}

QString Commands::ytWsAdminCancelDl(const QString &url) const
{
    return protocol::ytWsAdminCancelDl(url);
}

// Reset and karaoke have builders of their own rather than going through setEq with preset bands.
QString Commands::setEqReset() const
{
    return protocol::setEqReset();
}

QString Commands::setEqKaraoke() const
{
    return protocol::setEqKaraoke();
}

QString Commands::cmdSendMessage(const QString &text) const
{
    return protocol::cmdSendMessage(text);
}

QString Commands::cmdEmojiId(const QString &emojiId) const
{
    return protocol::cmdEmojiId(emojiId);
}

QString Commands::sessionOnEnd(bool ended) const
{
    return protocol::sessionOnEnd(ended);
}

QString Commands::sessionTimerOnOff(bool on, const QString &adminKey) const
{
    return protocol::sessionTimerOnOff(on, adminKey);
}

// Hours and minutes go on as two separate numbers with no carry: 0 and 90 isn't turned into 1 and
// 30 here.
QString Commands::sessionPlus(int hour, int minute, const QString &adminKey) const
{
    return protocol::sessionPlus(hour, minute, adminKey);
}

QString Commands::showHideSessionTime(bool show, const QString &adminKey) const
{
    return protocol::showHideSessionTime(show, adminKey);
}

QString Commands::flyTxtSave(const QString &adminKey) const
{
    return protocol::flyTxtSave(adminKey);
}

QString Commands::flyTxtChecked(bool checked, const QString &adminKey, int index) const
{
    return protocol::flyTxtChecked(checked, adminKey, index);
}

QString Commands::flyTxtIsLive(bool on, const QString &adminKey) const
{
    return protocol::flyTxtIsLive(on, adminKey);
}

QString Commands::flyTxtAnimation(bool on, const QString &adminKey) const
{
    return protocol::flyTxtAnimation(on, adminKey);
}

QString Commands::flyTxtRColor(bool on, const QString &adminKey) const
{
    return protocol::flyTxtRColor(on, adminKey);
}

QString Commands::getUserFilesTop() const
{
    return protocol::getUserFilesTop();
}

QString Commands::getUserFilesUp(const QString &root) const
{
    return protocol::getUserFilesUp(root);
}

QString Commands::getUserFilesDir(const QString &root, const QString &folder) const
{
    return protocol::getUserFilesDir(root, folder);
}

QString Commands::addUserFilePlayNow(const QString &root, const QString &name) const
{
    return protocol::addUserFilePlayNow(root, name);
}

QString Commands::addUserFileToNext(const QString &root, const QString &name) const
{
    return protocol::addUserFileToNext(root, name);
}

QString Commands::addUserFileToPlaylist(const QString &root, const QString &name) const
{
    return protocol::addUserFileToPlaylist(root, name);
}

QString Commands::getNetworkFilesTop() const
{
    return protocol::getNetworkFilesTop();
}

QString Commands::getNetworkFilesUp(const QString &root) const
{
    return protocol::getNetworkFilesUp(root);
}

QString Commands::getNetworkFilesDir(const QString &root, const QString &name) const
{
    return protocol::getNetworkFilesDir(root, name);
}

// Folder and name are passed apart; nothing is joined into a path here, so the caller adds no
// separator on this method's account.
QString Commands::addNetworkFilePlayNow(const QString &folder, const QString &name) const
{
    return protocol::addNetworkFilePlayNow(folder, name);
}

QString Commands::addNetworkFileToNext(const QString &folder, const QString &name) const
{
    return protocol::addNetworkFileToNext(folder, name);
}

QString Commands::addNetworkFileToPlaylist(const QString &folder, const QString &name) const
{
    return protocol::addNetworkFileToPlaylist(folder, name);
}

// Counterpart of addNetworkFilePlayNow for a caller that holds one ready reference string instead
// of a folder and a name.
QString Commands::addNetworkFilePlayNowRef(const QString &fileRef) const
{
    return protocol::addNetworkFilePlayNowRef(fileRef);
}

QString Commands::addNetworkFileToNextRef(const QString &fileRef) const
{
    return protocol::addNetworkFileToNextRef(fileRef);
}

QString Commands::addNetworkFileToPlaylistRef(const QString &fileRef) const
{
    return protocol::addNetworkFileToPlaylistRef(fileRef);
}
} // namespace tuneloft

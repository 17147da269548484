/*
 * Gives QML one stateless singleton whose methods return command texts and leave the sending to
 * the caller. The methods are const and share no fields, so they can be called in any order.
 * Whatever a command depends on, such as an admin key, a page number or a list position, has to be
 * handed in with each call.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Lets screens build command texts without writing protocol text themselves.
// A refused value gives an empty text, which sendCommandToPlayer never sends.
class Commands : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QString transport(const QString &cmd) const;
    Q_INVOKABLE QString request(const QString &name) const;
    // The bands are converted entry by entry in the order given. key is a number here, unlike the
    // adminKey strings elsewhere.
    Q_INVOKABLE QString setEq(const QVariantList &bands, double tempo, double key) const;
    // The items keep whatever type QML gave them; no conversion is made before they are passed on.
    Q_INVOKABLE QString collectionsAddToList(const QVariantList &items, bool replacePlaylist) const;
    // form: "first", "next" or "previous"; query keys: libraryId, tableName, pageSize, wildcard,
    // order, search, artistIds.
    Q_INVOKABLE QString libraryItems(const QVariantMap &query, const QString &form, int page) const;
    // form: "open", "typed", "methodChanged", "nextPage" or "previousPage".
    Q_INVOKABLE QString artists(const QVariantMap &query, const QString &form, int page) const;
    Q_INVOKABLE QString audioTrack(int n) const;
    // No admin key is remembered between calls, so methods with an adminKey parameter need the
    // current one each time.
    Q_INVOKABLE QString powerOff(const QString &adminKey) const;
    Q_INVOKABLE QString getTvShowFile(const QString &search) const;
    Q_INVOKABLE QString chkAdmin(const QString &adminKey) const;
    Q_INVOKABLE QString sessionInfo(const QString &adminKey) const;
    Q_INVOKABLE QString flyTxt(const QString &adminKey) const;
    // The one method that returns several texts, so a caller has a list to walk instead of a
    // single string.
    Q_INVOKABLE QStringList initialRequests(const QString &adminKey, const QString &tvSearchText) const;
    Q_INVOKABLE QString addToAndPlay(const QString &itemRef) const;
    Q_INVOKABLE QString addToNext(const QString &itemRef) const;
    Q_INVOKABLE QString addToList(const QString &itemRef) const;
    // The caller works out the flag, because no current state is looked up.
    Q_INVOKABLE QString toggleFavorite(const QString &itemRef, bool favorite) const;
    Q_INVOKABLE QString playlistPlayNow(int index) const;
    // The old position comes before the new one; both are int, so a swap compiles unnoticed.
    Q_INVOKABLE QString reorderPlaylist(qint64 fileId, int oldIndex, int newIndex) const;
    Q_INVOKABLE QString removeFromPlaylist(qint64 fileId, int index) const;
    Q_INVOKABLE QString getCollectionItems(const QString &collectionName) const;
    // key comes first, then url and title, while the pc and yt play and queue methods start with
    // url. All are strings, so only the order tells them apart.
    Q_INVOKABLE QString get_Url_Title(const QString &key, const QString &url, const QString &title) const;
    Q_INVOKABLE QString pcPlayNow(const QString &url, const QString &title) const;
    Q_INVOKABLE QString pcAddToNext(const QString &url, const QString &title) const;
    Q_INVOKABLE QString pcAddToList(const QString &url, const QString &title) const;
    // Three strings in a row: file, group, then search text. The compiler can't catch a mix-up.
    Q_INVOKABLE QString getTvShowItems(const QString &fileName, const QString &groupName, const QString &search) const;
    Q_INVOKABLE QString getYtData(const QString &text, const QString &searchResultKey) const;
    Q_INVOKABLE QString getYtMoreData(const QString &text, const QString &searchResultKey) const;
    Q_INVOKABLE QString ytPlayNow(const QString &url, const QString &title) const;
    Q_INVOKABLE QString ytAddToNext(const QString &url, const QString &title) const;
    Q_INVOKABLE QString ytAddToList(const QString &url, const QString &title) const;
    // Six strings, with the admin key before the user key. Check the order at each call site when
    // changing this, since QML binds them by position alone.
    Q_INVOKABLE QString ytDownload(const QString &url, const QString &title, const QString &duration,
                   const QString &thumbnailUrl, const QString &adminKey, const QString &userKey) const;
    Q_INVOKABLE QString ytDownloadList(const QString &adminKey) const;
    Q_INVOKABLE QString ytWsAdminDownload(const QString &url) const;
    Q_INVOKABLE QString ytWsAdminCancelDl(const QString &url) const;
    Q_INVOKABLE QString setEqReset() const;
    Q_INVOKABLE QString setEqKaraoke() const;
    Q_INVOKABLE QString cmdSendMessage(const QString &text) const;
    Q_INVOKABLE QString cmdEmojiId(const QString &emojiId) const;
    Q_INVOKABLE QString sessionOnEnd(bool ended) const;
    Q_INVOKABLE QString sessionTimerOnOff(bool on, const QString &adminKey) const;
    Q_INVOKABLE QString sessionPlus(int hour, int minute, const QString &adminKey) const;
    Q_INVOKABLE QString showHideSessionTime(bool show, const QString &adminKey) const;
    Q_INVOKABLE QString flyTxtSave(const QString &adminKey) const;
    // index comes last, after the admin key, so the argument order differs from sessionPlus, where
    // the numbers lead.
    Q_INVOKABLE QString flyTxtChecked(bool checked, const QString &adminKey, int index) const;
    Q_INVOKABLE QString flyTxtIsLive(bool on, const QString &adminKey) const;
    Q_INVOKABLE QString flyTxtAnimation(bool on, const QString &adminKey) const;
    Q_INVOKABLE QString flyTxtRColor(bool on, const QString &adminKey) const;
    // Browsing comes in three forms, here and for network files: Top takes no arguments, Up takes
    // a root, and Dir takes a root and a name.
    Q_INVOKABLE QString getUserFilesTop() const;
    Q_INVOKABLE QString getUserFilesUp(const QString &root) const;
    Q_INVOKABLE QString getUserFilesDir(const QString &root, const QString &folder) const;
    Q_INVOKABLE QString addUserFilePlayNow(const QString &root, const QString &name) const;
    Q_INVOKABLE QString addUserFileToNext(const QString &root, const QString &name) const;
    Q_INVOKABLE QString addUserFileToPlaylist(const QString &root, const QString &name) const;
    Q_INVOKABLE QString getNetworkFilesTop() const;
    Q_INVOKABLE QString getNetworkFilesUp(const QString &root) const;
    Q_INVOKABLE QString getNetworkFilesDir(const QString &root, const QString &name) const;
    Q_INVOKABLE QString addNetworkFilePlayNow(const QString &folder, const QString &name) const;
    Q_INVOKABLE QString addNetworkFileToNext(const QString &folder, const QString &name) const;
    Q_INVOKABLE QString addNetworkFileToPlaylist(const QString &folder, const QString &name) const;
    // The Ref forms have names of their own instead of being overloads, so QML never has to choose
    // one by argument count.
    Q_INVOKABLE QString addNetworkFilePlayNowRef(const QString &fileRef) const;
    Q_INVOKABLE QString addNetworkFileToNextRef(const QString &fileRef) const;
    Q_INVOKABLE QString addNetworkFileToPlaylistRef(const QString &fileRef) const;};

} // namespace tuneloft

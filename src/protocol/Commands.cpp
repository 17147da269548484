// Hand-built commands. Each builder lists the literal pieces and values in
// sending order; values are inserted unescaped, so any value holding the
// template's quote character refuses the whole command.

#include "protocol/Commands.h"

#include "ui/Converters.h"

namespace tuneloft::protocol {

namespace {

// Collects one command text through chained calls, where the argument's type decides the
// treatment: a const char * is appended as it stands, a string is checked for the template's quote
// first, a number becomes decimal digits. Text from outside must therefore arrive as QString or
// QStringView; as const char * it would skip the check.
class Text
{
public:
    explicit Text(char quote)
        : m_quote(QLatin1Char(quote))
    {
    }

    // A fixed piece of the template (always ASCII).
    Text &operator()(const char *piece)
    {
        m_out += QLatin1String(piece);
        return *this;
    }

    // A value, quoted or bare: a bare one holding the quote would open a
    // field of its own, so it is refused as well.
    Text &operator()(QStringView value)
    {
        // Later pieces do not clear the flag, so one bad value anywhere in the chain refuses the
        // whole text.
        if (value.contains(m_quote))
            m_refused = true;
        m_out += value;
        return *this;
    }
    Text &operator()(const QString &value) { return (*this)(QStringView(value)); }

    Text &operator()(qint64 number)
    {
        m_out += QString::number(number);
        return *this;
    }
    Text &operator()(int number) { return (*this)(qint64(number)); }

    // A refused text comes back null, not partial, so callers can test isNull(); whatever m_out
    // gathered is dropped.
    QString result() const { return m_refused ? QString() : m_out; }
    // Lets a builder return the chain itself; m_refused takes effect at this conversion.
    operator QString() const { return result(); }

private:
    QChar m_quote;
    QString m_out;
    bool m_refused = false;
};

Text single()
{
    return Text('\'');
}
Text dbl()
{
    return Text('"');
}

// {'<key>': '<value>'}: one blank after the colon.
QString keyed(const char *key, const QString &value)
{
    // key takes the unchecked overload and value the checked one, so only value can make the
    // result null.
    return single()("{'")(key)("': '")(value)("'}");
}

// {'<key>':'<value>'}: no blank.
QString keyedTight(const char *key, const QString &value)
{
    return single()("{'")(key)("':'")(value)("'}");
}

// Returns const char *, so the digit enters a Text as a fixed piece and cannot refuse the command.
const char *bit(bool on)
{
    return on ? "1" : "0";
}

const char *boolText(bool on)
{
    return on ? "true" : "false";
}

// The result holds only digits, minus signs, commas, blanks and brackets, so it passes the quote
// check when libraryItems hands it to Text as a value.
QString artistList(const QList<int> &ids)
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            out += QLatin1String(", ");
        out += QString::number(ids[i]);
    }
    return out + QLatin1Char(']');
}

} // namespace

// --- Transport -------------------------------------------------------------

QLatin1String transportWord(Transport t)
{
    // Indexed by the enum's value, so the words must stand in the order of Transport: Next is 3
    // and gives nxt. A word inserted here but not at the same place in the enum would shift the
    // later buttons to a neighbour's word.
    static constexpr const char *words[kTransportCount] = {
        "play",     "stop", "prev",    "nxt",    "fb",           "ff",           "vol_minus", "vol_plus",
        "mute",     "achl", "achs",    "achr",   "vratio",       "toggleqr",     "v_ctrlbar", "v_playlist",
        "nextinfo", "sing", "shuffle", "repeat", "saveplaylist", "clearplaylist"};
    const int i = int(t);
    // A number cast to Transport from outside 0 to 21 gives an empty word instead of a read past
    // the array.
    return i >= 0 && i < kTransportCount ? QLatin1String(words[i]) : QLatin1String();
}

QString transport(Transport t)
{
    const QLatin1String word = transportWord(t);
    // The empty word has to stop here, because the QStringView overload would build a command with
    // an empty cmd from it. QLatin1String does not convert to QStringView, hence the QString,
    // which lives until the call returns.
    return word.isEmpty() ? QString() : transport(QString(word));
}

// Transport words come first, in enum order, then the other names; the list is not sorted. These
// names are typed here separately from the builders, so a builder with a new word needs its entry
// added by hand.
QStringList commandNames()
{
    QStringList names;
    for (int i = 0; i < kTransportCount; ++i)
        names << QString(transportWord(Transport(i)));
    names << QStringLiteral("atrack") << QStringLiteral("poweroff") << QStringLiteral("gas") << QStringLiteral("kb")
          << QStringLiteral("getlibraries") << QStringLiteral("getplaylistcollection")
          << QStringLiteral("getplaylistitems") << QStringLiteral("getfavoriteitems") << QStringLiteral("geteq")
          << QStringLiteral("getemojimsg") << QStringLiteral("gettvshowfile") << QStringLiteral("chkadmin")
          << QStringLiteral("sessioninfo") << QStringLiteral("flytxt") << QStringLiteral("addtoandplay")
          << QStringLiteral("addtonext") << QStringLiteral("addtolist") << QStringLiteral("togglefavorite")
          << QStringLiteral("getlibraryitemsv207") << QStringLiteral("artists") << QStringLiteral("playlistplaynow")
          << QStringLiteral("reorderplaylist") << QStringLiteral("removefromplaylist")
          << QStringLiteral("getcollectionitems") << QStringLiteral("collectionsaddtolist")
          << QStringLiteral("pcplaynow") << QStringLiteral("pcaddtonext") << QStringLiteral("pcaddtolist")
          << QStringLiteral("gettvshowitems") << QStringLiteral("getytdata") << QStringLiteral("getytmoredata")
          << QStringLiteral("ytplaynow") << QStringLiteral("ytaddtonext") << QStringLiteral("ytaddtolist")
          << QStringLiteral("ytdownload") << QStringLiteral("ytdownloadlist") << QStringLiteral("ytwsadmindownload")
          << QStringLiteral("ytwsadmincanceldl") << QStringLiteral("seteq") << QStringLiteral("seteqreset")
          << QStringLiteral("seteqkaraoke") << QStringLiteral("cmdsendmessage") << QStringLiteral("cmdemojiid")
          << QStringLiteral("sessiononend") << QStringLiteral("sessiontimeronoff") << QStringLiteral("sessionplus")
          << QStringLiteral("showhidesessiontime") << QStringLiteral("flytxtsave") << QStringLiteral("flytxtchecked")
          << QStringLiteral("flytxtislive") << QStringLiteral("flytxtanimation") << QStringLiteral("flytxtrcolor")
          << QStringLiteral("getuserfiles") << QStringLiteral("adduserfileplaynow")
          << QStringLiteral("adduserfiletonext") << QStringLiteral("adduserfiletoplaylist")
          << QStringLiteral("getnetworkfiles") << QStringLiteral("addnetworkfileplaynow")
          << QStringLiteral("addnetworkfiletonext") << QStringLiteral("addnetworkfiletoplaylist");
    return names;
}

QString transport(QStringView cmd)
{
    // cmd is checked like any other value, so a single quote in it gives a null QString; an empty
    // cmd is not refused.
    return single()("{'send':{'cmd':'")(cmd)("'}}");
}

QString audioTrack(int n)
{
    // Track 2 gives 'opt':'2'. The number is written as it comes, without a range check.
    return single()("{'send':{'cmd':'atrack', 'opt':'")(n)("'}}");
}

QString powerOff(const QString &adminKey)
{
    return keyedTight("poweroff", adminKey);
}

// --- Requests ---------------------------------------------------------------

QString request(QStringView name)
{
    return single()("{'get': '")(name)("'}");
}

QString getTvShowFile(const QString &search)
{
    return single()("{'get':'gettvshowfile', 'q':'")(search)("'}");
}

QString chkAdmin(const QString &adminKey)
{
    return keyed("chkadmin", adminKey);
}

QString sessionInfo(const QString &adminKey)
{
    return keyed("sessioninfo", adminKey);
}

QString flyTxt(const QString &adminKey)
{
    return keyed("flytxt", adminKey);
}

// Builds all fourteen texts at once, and each is refused on its own. An admin key holding a single
// quote makes entries 0, 1 and 13 null, and a search text holding one makes entry 12 null; the
// list keeps its length and order either way.
QStringList initialRequests(const QString &adminKey, const QString &tvSearchText)
{
    return {
        chkAdmin(adminKey),
        sessionInfo(adminKey),
        request(u"gas"),
        request(u"kb"),
        request(u"getlibraries"),
        request(u"getplaylistcollection"),
        request(u"getplaylistitems"),
        request(u"getfavoriteitems"),
        request(u"geteq"),
        request(u"getemojimsg"),
        getUserFilesTop(),
        getNetworkFilesTop(),
        getTvShowFile(tvSearchText),
        flyTxt(adminKey),
    };
}

// --- Library items ----------------------------------------------------------

QString addToAndPlay(const QString &itemRef)
{
    return keyedTight("addtoandplay", itemRef);
}

QString addToNext(const QString &itemRef)
{
    return keyedTight("addtonext", itemRef);
}

QString addToList(const QString &itemRef)
{
    return keyedTight("addtolist", itemRef);
}

QString toggleFavorite(const QString &itemRef, bool favorite)
{
    // The state becomes the last part of the reference: 12_songs with favorite true is sent as
    // '12_songs_1'.
    return single()("{'togglefavorite':'")(itemRef)("_")(bit(favorite))("'}");
}

// For library 3, table songs and page size 50, First begins {'getlibraryitemsv207':
// '3_songs','q':{'pagesize':50 while Next with page 2 has 'q':{'currentpage':2, 'pagesize':50
// there. The filters and the artist ids follow in the same order for each form.
QString libraryItems(const LibraryQuery &q, LibraryPage form, int page)
{
    Text t = single();
    t("{'getlibraryitemsv207': '")(q.libraryId)("_")(q.tableName);
    if (form == LibraryPage::First)
        t("','q':{'pagesize':")(q.pageSize);
    else
        t("','q':{'currentpage':")(page)(", 'pagesize':")(q.pageSize);
    // The quote opened for q_str is still open after the search text; the next line's piece closes
    // it, with or without a blank after the comma.
    t(",'wildcard':'")(q.wildcard)("', 'order':'")(q.order)("', 'q_str':'")(q.search);
    t(form == LibraryPage::Previous ? "','artists':" : "', 'artists':");
    return t(artistList(q.artistIds))("}}");
}

QString artists(const LibraryQuery &q, ArtistsForm form, int page)
{
    Text t = single();
    t("{'artists': {'libid': ");
    // Each case stops right after 'pagesize': so that the lines below can finish every form alike.
    // The cases differ in the quotes around the id, the blanks and the page number, all of which
    // are part of the text the server reads.
    switch (form) {
    case ArtistsForm::Open:
        t("'")(q.libraryId)("', 'tablename': '")(q.tableName)("','pagesize':");
        break;
    case ArtistsForm::Typed:
        // The id stands bare here but still goes in as a value, so one holding a single quote
        // refuses the command.
        t(q.libraryId)(", 'tablename': '")(q.tableName)("','pagesize':");
        break;
    case ArtistsForm::MethodChanged:
        t(q.libraryId)(", 'tablename': '")(q.tableName)("', 'pagesize':");
        break;
    case ArtistsForm::NextPage:
        t(q.libraryId)(", 'tablename': '")(q.tableName)("', 'currentpage':")(page)(",  'pagesize':");
        break;
    case ArtistsForm::PreviousPage:
        t(q.libraryId)(", 'tablename': '")(q.tableName)("', 'currentpage':")(page)(", 'pagesize':");
        break;
    }
    // With page size 50, wildcard start, order ASC and search ab, the tail reads
    // 50,'wildcard':'start', 'order':'ASC', 'q_str':'ab'}}. The artist ids of the query are not
    // used.
    t(q.pageSize)(",'wildcard':'")(q.wildcard)("', 'order':'")(q.order)("', 'q_str':'")(q.search);
    return t("'}}");
}

// --- Current playlist and collections ---------------------------------------

QString playlistPlayNow(int index)
{
    return single()("{'playlistplaynow':")(index)("}");
}

QString reorderPlaylist(qint64 fileId, int oldIndex, int newIndex)
{
    // File 7041 moved from 5 to 2 is sent as '7041_5_2'. Swapping the two indexes would ask for
    // the opposite move.
    return single()("{'reorderplaylist':'")(fileId)("_")(oldIndex)("_")(newIndex)("'}");
}

QString removeFromPlaylist(qint64 fileId, int index)
{
    return single()("{'removefromplaylist':'")(fileId)("_")(index)("'}");
}

QString getCollectionItems(const QString &collectionName)
{
    return keyed("getcollectionitems", collectionName);
}

// --- TV channels -------------------------------------------------------------

QString getTvShowItems(const QString &fileName, const QString &groupName, const QString &search)
{
    // The three entries are told apart by position, so an empty group still keeps its place as ''
    // and the search stays third.
    return single()("{'gettvshowitems':['")(fileName)("','")(groupName)("', '")(search)("' ]}");
}

// --- Online video --------------------------------------------------------------

namespace {

// The search text sits in single quotes, the key in double quotes: each is
// checked against its own delimiter.
QString ytSearch(const char *key, const QString &text, const QString &searchResultKey)
{
    // Ends right after the colon, so the key's opening double quote follows without a blank. A
    // double quote in the text is accepted here, as is a single quote in the key below.
    const QString head = single()("{'")(key)("': '")(text)("', 'SearchResultKey':");
    const QString tail = dbl()("\"")(searchResultKey)("\"}");
    // Both halves are tested before joining: a null head plus a valid tail would give a non-null
    // fragment, which the caller would take for a command.
    if (head.isNull() || tail.isNull())
        return {};
    return head + tail;
}

} // namespace

QString getYtData(const QString &text, const QString &searchResultKey)
{
    return ytSearch("getytdata", text, searchResultKey);
}

QString getYtMoreData(const QString &text, const QString &searchResultKey)
{
    return ytSearch("getytmoredata", text, searchResultKey);
}

QString ytDownloadList(const QString &adminKey)
{
    return keyed("ytdownloadlist", adminKey);
}

// --- On-screen messages ---------------------------------------------------------

QString cmdSendMessage(const QString &text)
{
    return keyed("cmdsendmessage", text);
}

QString cmdEmojiId(const QString &emojiId)
{
    return keyed("cmdemojiid", emojiId);
}

// --- Admin ------------------------------------------------------------------------

QString sessionOnEnd(bool ended)
{
    return ended ? QStringLiteral("{'sessiononend':'end'}") : QStringLiteral("{'sessiononend':'on'}");
}

QString sessionTimerOnOff(bool on, const QString &adminKey)
{
    // The state travels as the quoted word true or false, where the flying text commands send '1'
    // or '0'.
    return single()("{'sessiontimeronoff': {'onoff': '")(boolText(on))("', 'adminkey': '")(adminKey)("'} }");
}

QString sessionPlus(int hour, int minute, const QString &adminKey)
{
    // Hour and minute are bare numbers without padding or range check: 1 and 5 give [1, 5].
    return single()("{'sessionplus': {'time': [")(hour)(", ")(minute)("], 'adminkey': '")(adminKey)("'} }");
}

QString showHideSessionTime(bool show, const QString &adminKey)
{
    // Here the admin key comes before the state, the reverse of sessionTimerOnOff.
    return single()("{'showhidesessiontime':{'adminkey': '")(adminKey)("', 'showhide': '")(boolText(show))("'}}");
}

QString flyTxtSave(const QString &adminKey)
{
    return keyed("flytxtsave", adminKey);
}

QString flyTxtChecked(bool checked, const QString &adminKey, int index)
{
    // The checked state is quoted but the index is bare, and a blank stands before the closing
    // brace.
    return single()("{'flytxtchecked': '")(bit(checked))("', 'adminkey': '")(adminKey)("', 'index': ")(index)(" }");
}

namespace {

// Shared by the three toggles, which differ only in their key; an admin key holding a single quote
// refuses the text.
QString flyTxtToggle(const char *key, bool on, const QString &adminKey)
{
    return single()("{'")(key)("': '")(bit(on))("', 'adminkey': '")(adminKey)("'}");
}

} // namespace

QString flyTxtIsLive(bool on, const QString &adminKey)
{
    return flyTxtToggle("flytxtislive", on, adminKey);
}

QString flyTxtAnimation(bool on, const QString &adminKey)
{
    return flyTxtToggle("flytxtanimation", on, adminKey);
}

QString flyTxtRColor(bool on, const QString &adminKey)
{
    return flyTxtToggle("flytxtrcolor", on, adminKey);
}

// --- User files ---------------------------------------------------------------------

QString getUserFilesTop()
{
    // Both sides of the ",," are empty. No value goes in, so this text cannot be refused.
    return QStringLiteral("{'getuserfiles': ',,' }");
}

QString getUserFilesUp(const QString &root)
{
    // The part after ",," stays empty, and the quote check applies to what parentFolder returns,
    // not to root itself.
    return single()("{'getuserfiles': '")(parentFolder(root))(",,'}");
}

QString getUserFilesDir(const QString &root, const QString &folder)
{
    return single()("{'getuserfiles': '")(root)(",,")(folder)("' }");
}

namespace {

// Root D:/Music and name a.mp3 join as 'D:/Music,,a.mp3'. Either part can refuse the text.
QString userFile(const char *key, const QString &root, const QString &name)
{
    return single()("{'")(key)("':'")(root)(",,")(name)("'}");
}

// The double-quote counterpart of userFile: a name such as Don't Stop.mp3 goes through here, while
// one holding a double quote is refused.
QString networkFile(const char *key, const QString &folder, const QString &name)
{
    return dbl()("{\"")(key)("\":\"")(folder)(",,")(name)("\"}");
}

} // namespace

QString addUserFilePlayNow(const QString &root, const QString &name)
{
    return userFile("adduserfileplaynow", root, name);
}

QString addUserFileToNext(const QString &root, const QString &name)
{
    return userFile("adduserfiletonext", root, name);
}

QString addUserFileToPlaylist(const QString &root, const QString &name)
{
    return userFile("adduserfiletoplaylist", root, name);
}

// --- Network drive --------------------------------------------------------------------

QString getNetworkFilesTop()
{
    return QStringLiteral("{\"getnetworkfiles\": \",,\" }");
}

QString getNetworkFilesUp(const QString &root)
{
    return dbl()("{\"getnetworkfiles\": \"")(parentFolder(root))(",,\"}");
}

QString getNetworkFilesDir(const QString &root, const QString &name)
{
    // A blank stands before the closing brace here, but not in getNetworkFilesUp.
    return dbl()("{\"getnetworkfiles\": \"")(root)(",,")(name)("\" }");
}

QString addNetworkFilePlayNow(const QString &folder, const QString &name)
{
    return networkFile("addnetworkfileplaynow", folder, name);
}

QString addNetworkFileToNext(const QString &folder, const QString &name)
{
    return networkFile("addnetworkfiletonext", folder, name);
}

QString addNetworkFileToPlaylist(const QString &folder, const QString &name)
{
    return networkFile("addnetworkfiletoplaylist", folder, name);
}

// fileRef already contains the ",," and is inserted whole. The single-quote template refuses a
// reference ending in Don't Stop.mp3, which addNetworkFilePlayNow can carry, so the two are not
// interchangeable.
QString addNetworkFilePlayNowRef(const QString &fileRef)
{
    return keyedTight("addnetworkfileplaynow", fileRef);
}

QString addNetworkFileToNextRef(const QString &fileRef)
{
    return keyedTight("addnetworkfiletonext", fileRef);
}

QString addNetworkFileToPlaylistRef(const QString &fileRef)
{
    return keyedTight("addnetworkfiletoplaylist", fileRef);
}

} // namespace tuneloft::protocol

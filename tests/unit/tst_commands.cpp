// Every command builder against the literal text the player server expects.
// A null expected text means the builder must refuse (return a null string).

#include "features/admin/AdminCommands.h"
#include "features/channels/ChannelCommands.h"
#include "features/equalizer/EqualizerCommands.h"
#include "features/files/FileCommands.h"
#include "features/library/LibraryCommands.h"
#include "features/messages/MessageCommands.h"
#include "features/playlist/PlaylistCommands.h"
#include "features/remote/TransportCommands.h"
#include "features/videos/VideoCommands.h"
#include "protocol/CommandKey.h"
#include "protocol/Requests.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace tuneloft::protocol;

namespace {

// Any key goes through get_Url_Title; it is declared like every other.
const CommandKey kAnyKey("anykey");

// One builder call and its expected text. The difference between a null and an empty text carries
// meaning here, so neither may be turned into the other on the way.
struct Sample
{
    QByteArray name;
    QString actual;
    QString expected; // null: refused
};

// A fixed query in which only the search text and the artist ids vary. The values are given by
// position, so they must keep the order of the fields in LibraryQuery; they return in the expected
// texts as '3_video', 'pagesize':6, 'contain' and 'ASC'.
LibraryQuery query(const QString &search = {}, QList<int> ids = {})
{
    return {QStringLiteral("3"),
            QStringLiteral("video"),
            QStringLiteral("6"),
            QStringLiteral("contain"),
            QStringLiteral("ASC"),
            search,
            ids};
}

QVariantList pairOf(const QString &a, const QString &b)
{
    return {a, b};
}

// Reads a command text loosely: objects, lists, texts in either quote (a backslash takes the
// character after it as it is) and bare numbers or words. The first key of the
// outermost object goes to *firstKey. False when the text does not read that way.
bool readLoose(const QString &s, qsizetype &i, QVariant *out, QString *firstKey = nullptr)
{
    // Blanks may stand between any two tokens, because the command forms differ in where they put
    // them.
    const auto skip = [&] {
        while (i < s.size() && s[i].isSpace())
            ++i;
    };
    skip();
    if (i >= s.size())
        return false;
    const QChar c = s[i];
    // Objects and lists share one loop; only an object reads a key and a colon before each value.
    if (c == u'{' || c == u'[') {
        const bool isObject = c == u'{';
        const QChar close = isObject ? u'}' : u']';
        QVariantMap object;
        QVariantList list;
        ++i;
        skip();
        // Ends at the closing bracket or at the end of the text, which the check after the loop
        // tells apart. A comma is required before every element but the first. One left at the end
        // fails: in "[1,]" the value after the comma is empty, and in "{'a':1,}" a quoted key is
        // missing.
        for (bool first = true; i < s.size() && s[i] != close; first = false) {
            if (!first) {
                if (s[i] != u',')
                    return false;
                ++i;
            }
            QString key;
            if (isObject) {
                QVariant k;
                skip();
                // A key must be quoted, and is then read by the same function as any other text.
                if (i >= s.size() || (s[i] != u'\'' && s[i] != u'"') || !readLoose(s, i, &k))
                    return false;
                key = k.toString();
                skip();
                if (i >= s.size() || s[i] != u':')
                    return false;
                ++i;
                // Recorded during reading because QVariantMap sorts its keys: {'flytxtchecked':
                // '1', 'adminkey': 'ak', 'index': 2 } would otherwise seem to start with
                // 'adminkey'. The recursive calls pass no firstKey, so inner objects cannot
                // overwrite it.
                if (firstKey && first)
                    *firstKey = key;
            }
            QVariant value;
            if (!readLoose(s, i, &value))
                return false;
            if (isObject)
                object.insert(key, value);
            else
                list.append(value);
            skip();
        }
        // The text ended before the closing bracket.
        if (i >= s.size())
            return false;
        // Steps past the bracket, so that the caller goes on with what follows the nested value.
        ++i;
        *out = isObject ? QVariant(object) : QVariant(list);
        return true;
    }
    if (c == u'\'' || c == u'"') {
        QString text;
        // Only the quote that opened the text closes it; the other kind is plain content, as in
        // 'say "hi"'. After a backslash the next character is taken literally, so \" gives a quote
        // and \n gives the letter n. That is enough to find words but is not JSON decoding.
        for (++i; i < s.size() && s[i] != c; ++i) {
            if (s[i] == u'\\' && i + 1 < s.size())
                ++i;
            text += s[i];
        }
        if (i >= s.size())
            return false;
        ++i;
        *out = text;
        return true;
    }
    // Bare values stay texts: 12.0 is read as "12.0" and true as "true".
    const qsizetype from = i;
    while (i < s.size() && !s[i].isSpace() && s[i] != u',' && s[i] != u']' && s[i] != u'}')
        ++i;
    *out = s.mid(from, i - from);
    // Nothing read means that a value was missing, as at the comma of "[,1]".
    return i > from;
}

// The command words of a text: the key it starts with and, in the two envelopes, the word
// they carry ({'send':{'cmd':'stop'}}, {'get': 'gas'}). Empty when the text does not read.
QStringList commandWords(const QString &text)
{
    qsizetype i = 0;
    QVariant v;
    QString first;
    // The text must be one object and nothing else: anything left after the closing brace, even a
    // blank, makes it unreadable. A null text fails in readLoose already.
    if (!readLoose(text, i, &v, &first) || i != text.size() || v.typeId() != QMetaType::QVariantMap || first.isEmpty())
        return {};
    const QVariantMap command = v.toMap();
    QStringList words{first};
    // "send" holds its word one level down and "get" holds it directly. {'send':{'cmd':'atrack',
    // 'opt':'2'}} gives "send" and "atrack"; {'get':'gettvshowfile', 'q':''} gives "get" and
    // "gettvshowfile". Any other command is named by its first key alone.
    if (first == QLatin1String("send"))
        words << command.value(first).toMap().value(QStringLiteral("cmd")).toString();
    else if (first == QLatin1String("get"))
        words << command.value(first).toString();
    return words;
}

} // namespace

// samples() is the one table behind these tests. texts() compares all of it, refusals included,
// while the two checks of declared words use sentSamples(), which drops the refusals and adds the
// initial requests. A new row therefore takes part in all three.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void initialRequestsInOrder();
    void initialRequestsRefuseOnlyWhatCannotBeCarried();
    void commandWordsAreDeclared_data();
    void commandWordsAreDeclared();
    void everyDeclaredWordIsSent();
    void queueActionsSendTheirCommand();
    void escapedNamesReadBack_data();
    void escapedNamesReadBack();
};

namespace {

// Every builder with sample values, and the text it must give.
QList<Sample> samples()
{
    QList<Sample> out;
    // A null pointer becomes a null QString, the mark of a refusal. The expected text is decoded
    // as UTF-8 because some samples hold characters outside ASCII.
    auto row = [&out](const char *name, const QString &actual, const char *expected) {
        out.append({name, actual, expected ? QString::fromUtf8(expected) : QString()});
    };
    // A typed null pointer, so a row that expects a refusal says so by name.
    const char *refused = nullptr;

    // Transport: every cmd value goes through the same template.
    const char *cmds[] = {"play",      "stop",     "prev",         "nxt",          "fb",       "ff",
                          "vol_minus", "vol_plus", "mute",         "achl",         "achs",     "achr",
                          "vratio",    "toggleqr", "v_ctrlbar",    "v_playlist",   "nextinfo", "sing",
                          "shuffle",   "repeat",   "saveplaylist", "clearplaylist"};
    for (const char *c : cmds) {
        // Kept in a variable because row() gets a bare pointer into it; row() makes its own copy
        // before the next round replaces it.
        const QByteArray expected = "{'send':{'cmd':'" + QByteArray(c) + "'}}";
        row(c, transport(QString::fromLatin1(c)), expected.constData());
    }
    // The word holds no awkward character. It is refused only because it is not declared.
    row("transport undeclared word", transport(u"selfdestruct"), refused);
    row("atrack 2", audioTrack(2), R"({'send':{'cmd':'atrack', 'opt':'2'}})");
    row("atrack 10", audioTrack(10), R"({'send':{'cmd':'atrack', 'opt':'10'}})");
    row("poweroff", powerOff("k3y"), R"({'poweroff':'k3y'})");
    // A single quote would end the surrounding text early, so the builder gives up the whole
    // command instead of altering the key.
    row("poweroff quote", powerOff("k'y"), refused);

    // Requests.
    row("get favorites", request(u"getfavoriteitems"), R"({'get': 'getfavoriteitems'})");
    row("get undeclared", request(u"getsecrets"), refused);
    // An empty search is a valid value and goes out as '', unlike a search that holds a quote.
    row("gettvshowfile empty", getTvShowFile(""), R"({'get':'gettvshowfile', 'q':''})");
    row("gettvshowfile bbc", getTvShowFile("bbc"), R"({'get':'gettvshowfile', 'q':'bbc'})");
    row("gettvshowfile quote", getTvShowFile("it's"), refused);

    // Library items.
    row("addtoandplay", addToAndPlay("12_video"), R"({'addtoandplay':'12_video'})");
    row("addtonext", addToNext("12_video"), R"({'addtonext':'12_video'})");
    row("addtolist", addToList("12_audio"), R"({'addtolist':'12_audio'})");
    row("addtolist quote", addToList("1'2_video"), refused);
    // The state is appended to the item reference: "12_video" becomes "12_video_1" when switched
    // on and "12_video_0" when switched off.
    row("togglefavorite on", toggleFavorite("12_video", true), R"({'togglefavorite':'12_video_1'})");
    row("togglefavorite off", toggleFavorite("12_video", false), R"({'togglefavorite':'12_video_0'})");

    // Library query: the three page forms differ only in the marked spots.
    row("library first", libraryItems(query()),
        R"({'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'', 'artists':[]}})");
    row("library first artists", libraryItems(query("rock", {4, 17})),
        R"({'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'rock', 'artists':[4, 17]}})");
    // The page number is written as passed: 3 stays 3, so the caller passes the page it wants and
    // not the one it is on.
    row("library next", libraryItems(query(), LibraryPage::Next, 3),
        R"({'getlibraryitemsv207': '3_video','q':{'currentpage':3, 'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'', 'artists':[]}})");
    // Differs from the next-page form in one blank, which is missing here between 'q_str':'', and
    // 'artists'.
    row("library previous", libraryItems(query("", {5}), LibraryPage::Previous, 1),
        R"({'getlibraryitemsv207': '3_video','q':{'currentpage':1, 'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'','artists':[5]}})");
    row("library search quote", libraryItems(query("rock'n")), refused);

    // Artist query: quoted libid only when a library is opened; blanks
    // around 'pagesize' differ per form.
    row("artists open", artists(query(), ArtistsForm::Open),
        R"({'artists': {'libid': '3', 'tablename': 'video','pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':''}})");
    row("artists typed", artists(query("ab"), ArtistsForm::Typed),
        R"({'artists': {'libid': 3, 'tablename': 'video','pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'ab'}})");
    // Has a blank before 'pagesize' that the typed form lacks; apart from the search text they are
    // the same.
    row("artists method", artists(query(), ArtistsForm::MethodChanged),
        R"({'artists': {'libid': 3, 'tablename': 'video', 'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':''}})");
    // Two blanks follow the page number here and one in the previous-page form below. The
    // comparison is exact, so evening out the blanks would break a row.
    row("artists next", artists(query(), ArtistsForm::NextPage, 2),
        R"({'artists': {'libid': 3, 'tablename': 'video', 'currentpage':2,  'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':''}})");
    row("artists previous", artists(query(), ArtistsForm::PreviousPage, 1),
        R"({'artists': {'libid': 3, 'tablename': 'video', 'currentpage':1, 'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':''}})");
    {
        LibraryQuery bareQuote = query();
        bareQuote.libraryId = QStringLiteral("3'");
        // Here the library id stands outside any quotes, and a quote inside it is refused all the
        // same.
        row("artists bare libid quote", artists(bareQuote, ArtistsForm::Typed), refused);
    }

    // Current playlist and collections.
    row("playlistplaynow", playlistPlayNow(0), R"({'playlistplaynow':0})");
    // The three numbers are joined in the order of the arguments, with underscores: 17, 0, 2 gives
    // '17_0_2'.
    row("reorderplaylist", reorderPlaylist(17, 0, 2), R"({'reorderplaylist':'17_0_2'})");
    row("removefromplaylist", removeFromPlaylist(5, 3), R"({'removefromplaylist':'5_3'})");
    row("getcollectionitems", getCollectionItems("Party"), R"({'getcollectionitems': 'Party'})");
    // An empty name is carried as an empty text; it is not a refusal.
    row("getcollectionitems none", getCollectionItems(""), R"({'getcollectionitems': ''})");
    // The explicit QVariant keeps the pair as one nested element. Without it the braces could be
    // taken as a copy of the pair, giving two flat items.
    const QVariantList oneItem{QVariant(pairOf("Song \"A\"", "C:\\m\\a.mp3"))};
    // This command is JSON, so quotes and backslashes are escaped and not refused: C:\m\a.mp3 goes
    // out with both backslashes doubled. The flag becomes 1 or 0 in "clearmode".
    row("collections switch one", collectionsAddToList(oneItem, true),
        R"({"collectionsaddtolist":{"items":[["Song \"A\"","C:\\m\\a.mp3"]],"clearmode":1}})");
    // Items go back with the types they came with: integer stays integer.
    const QVariantList typed{QVariant(QVariantList{QStringLiteral("T"), 3, 2.0, true, QVariant()})};
    // The 3 must not turn into 3.0 nor the 2.0 into 2, and an invalid QVariant is written as null.
    row("collections keeps types", collectionsAddToList(typed, false),
        R"({"collectionsaddtolist":{"items":[["T",3,2.0,true,null]],"clearmode":0}})");
    // An empty list still makes a full command.
    row("collections add empty", collectionsAddToList({}, false),
        R"({"collectionsaddtolist":{"items":[],"clearmode":0}})");

    // Streams: pcplaynow carries the pair, the others a list of pairs.
    row("pcplaynow", pcPlayNow("/live/1", "[TV Show] News"), R"({"pcplaynow":["/live/1","[TV Show] News"]})");
    // One pair is still wrapped in an outer list, hence the double brackets that "pcplaynow" does
    // not have.
    row("pcaddtonext", pcAddToNext("/live/1", "[TV Show] News"), R"({"pcaddtonext":[["/live/1","[TV Show] News"]]})");
    row("pcaddtolist", pcAddToList("/live/1", "[TV Show] News"), R"({"pcaddtolist":[["/live/1","[TV Show] News"]]})");
    row("pcplaynow escaped", pcPlayNow("http://h/a?b=1&c='2'", "Say \"Hi\" \\ ♪ Café"),
        R"({"pcplaynow":["http://h/a?b=1&c='2'","Say \"Hi\" \\ ♪ Café"]})");
    row("get_Url_Title", get_Url_Title(kAnyKey, "u", "t"), R"({"anykey":[["u","t"]]})");

    // TV channels.
    row("gettvshowitems", getTvShowItems("list1", "News", ""), R"({'gettvshowitems':['list1','News', '' ]})");
    row("gettvshowitems search", getTvShowItems("list1", "News", "bbc"),
        R"({'gettvshowitems':['list1','News', 'bbc' ]})");
    row("gettvshowitems quote", getTvShowItems("list1", "Kids'", ""), refused);

    // Online video: text in single quotes, key in double quotes.
    row("getytdata", getYtData("rock  rolls", "k-1"), R"({'getytdata': 'rock  rolls', 'SearchResultKey':"k-1"})");
    row("getytmoredata", getYtMoreData("rock", "k-1"), R"({'getytmoredata': 'rock', 'SearchResultKey':"k-1"})");
    // Each value is checked against the quote that encloses it. A double quote passes in the text
    // and is refused in the key, a single quote in the text is refused.
    row("getytdata text dquote", getYtData("a \"b\"", "k"), R"({'getytdata': 'a "b"', 'SearchResultKey':"k"})");
    row("getytdata text quote", getYtData("it's", "k"), refused);
    row("getytdata key dquote", getYtData("a", "k\""), refused);
    row("ytplaynow", ytPlayNow("https://v/1", "T \"x\""), R"({"ytplaynow":{"url":"https://v/1","title":"T \"x\""}})");
    row("ytaddtonext", ytAddToNext("/d/f.mp4", "[Download] T"),
        R"({"ytaddtonext":{"url":"/d/f.mp4","title":"[Download] T"}})");
    row("ytaddtolist", ytAddToList("u", "t"), R"({"ytaddtolist":{"url":"u","title":"t"}})");
    // The builder itself puts "[YouTube] " before the title, so callers pass the bare one. The
    // "[Download] " of the sample for "ytaddtonext" comes from the caller.
    row("ytdownload", ytDownload("u", "Tune", "3:05", "p.jpg", "ak", "uk"),
        R"({"ytdownload":{"url":"u","title":"[YouTube] Tune","duration":"3:05","thumbnail_url":"p.jpg","adminkey":"ak","userkey":"uk"}})");
    row("ytdownloadlist", ytDownloadList("ak"), R"({'ytdownloadlist': 'ak'})");
    row("ytwsadmindownload", ytWsAdminDownload("https://v/1"), R"({"ytwsadmindownload":"https://v/1"})");
    row("ytwsadmincanceldl", ytWsAdminCancelDl("https://v/1"), R"({"ytwsadmincanceldl":"https://v/1"})");

    // Equalizer: reals keep a fraction, integers never sneak in.
    row("seteq neutral", setEq(QList<double>(18, 10.0), 12, 12),
        R"({"seteq":[[10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0],12.0,12.0]})");
    // Whole numbers gain ".0" and 1.1 stays 1.1 without a tail of digits. Four values are written
    // as four: the builder does not insist on 18.
    row("seteq mixed", setEq({0, 7.5, 1.1, 20}, 0, 15), R"({"seteq":[[0.0,7.5,1.1,20.0],0.0,15.0]})");
    // Reset and karaoke share the "seteq" key with the values above and differ only in carrying a
    // word instead of a list.
    row("seteqreset", setEqReset(), R"({"seteq":"seteqreset"})");
    row("seteqkaraoke", setEqKaraoke(), R"({"seteq":"seteqkaraoke"})");

    // On-screen messages.
    row("cmdsendmessage", cmdSendMessage("Hello"), R"({'cmdsendmessage': 'Hello'})");
    row("cmdsendmessage clap", cmdSendMessage("clap"), R"({'cmdsendmessage': 'clap'})");
    row("cmdsendmessage dquote", cmdSendMessage("say \"hi\""), R"({'cmdsendmessage': 'say "hi"'})");
    row("cmdsendmessage quote", cmdSendMessage("it's"), refused);
    row("cmdemojiid", cmdEmojiId("7"), R"({'cmdemojiid': '7'})");

    // Admin.
    row("sessiononend on", sessionOnEnd(false), R"({'sessiononend':'on'})");
    row("sessiononend end", sessionOnEnd(true), R"({'sessiononend':'end'})");
    // The state goes out as the quoted word 'true' or 'false', while the "flytxt" commands further
    // down write '1' or '0'.
    row("sessiontimeronoff", sessionTimerOnOff(true, "ak"),
        R"({'sessiontimeronoff': {'onoff': 'true', 'adminkey': 'ak'} })");
    row("sessiontimeronoff off", sessionTimerOnOff(false, "ak"),
        R"({'sessiontimeronoff': {'onoff': 'false', 'adminkey': 'ak'} })");
    row("sessionplus", sessionPlus(2, 30, "ak"), R"({'sessionplus': {'time': [2, 30], 'adminkey': 'ak'} })");
    // The key comes first in the text although it is the last argument, so the order of the
    // arguments is no guide to the output.
    row("showhidesessiontime", showHideSessionTime(false, "ak"),
        R"({'showhidesessiontime':{'adminkey': 'ak', 'showhide': 'false'}})");
    row("flytxtsave", flyTxtSave("ak"), R"({'flytxtsave': 'ak'})");
    // The state and key are quoted and the index is a bare number; a blank stands before the
    // closing brace.
    row("flytxtchecked", flyTxtChecked(true, "ak", 2), R"({'flytxtchecked': '1', 'adminkey': 'ak', 'index': 2 })");
    row("flytxtchecked cleared", flyTxtChecked(false, "ak", 0),
        R"({'flytxtchecked': '0', 'adminkey': 'ak', 'index': 0 })");
    row("flytxtislive", flyTxtIsLive(true, "ak"), R"({'flytxtislive': '1', 'adminkey': 'ak'})");
    row("flytxtanimation", flyTxtAnimation(false, "ak"), R"({'flytxtanimation': '0', 'adminkey': 'ak'})");
    row("flytxtrcolor", flyTxtRColor(true, "ak"), R"({'flytxtrcolor': '1', 'adminkey': 'ak'})");
    // The admin key is checked like any other value, even though the command's own state is always
    // valid.
    row("flytxtrcolor key quote", flyTxtRColor(true, "a'k"), refused);

    // User files: single quotes; the blank before '}' varies per form.
    row("getuserfiles up", getUserFilesUp("a/b"), R"({'getuserfiles': 'a,,'})");
    // A path without a slash has no parent to cut back to, so "." is sent.
    row("getuserfiles up top", getUserFilesUp("music"), R"({'getuserfiles': '.,,'})");
    row("getuserfiles dir", getUserFilesDir("./", "Films"), R"({'getuserfiles': './,,Films' })");
    row("getuserfiles dir quote", getUserFilesDir("./", "It's"), refused);
    // Folder and file name travel as one value, separated by ",,".
    row("adduserfileplaynow", addUserFilePlayNow("a", "x.mp4"), R"({'adduserfileplaynow':'a,,x.mp4'})");
    row("adduserfiletonext", addUserFileToNext("a", "x.mp4"), R"({'adduserfiletonext':'a,,x.mp4'})");
    row("adduserfiletoplaylist", addUserFileToPlaylist("a", "x.mp4"), R"({'adduserfiletoplaylist':'a,,x.mp4'})");

    // Network drive: double quotes on the drive screen, so a single quote
    // passes and a double quote is refused.
    row("getnetworkfiles up", getNetworkFilesUp("/share/films"), R"({"getnetworkfiles": "/share,,"})");
    row("getnetworkfiles dir", getNetworkFilesDir("/share", "It's"), R"({"getnetworkfiles": "/share,,It's" })");
    row("getnetworkfiles dir dquote", getNetworkFilesDir("/share", "a\"b"), refused);
    row("addnetworkfileplaynow", addNetworkFilePlayNow("/share/It's", "a.mkv"),
        R"({"addnetworkfileplaynow":"/share/It's,,a.mkv"})");
    row("addnetworkfiletonext", addNetworkFileToNext("/s", "a.mkv"), R"({"addnetworkfiletonext":"/s,,a.mkv"})");
    row("addnetworkfiletoplaylist", addNetworkFileToPlaylist("/s", "a.mkv"),
        R"({"addnetworkfiletoplaylist":"/s,,a.mkv"})");
    row("addnetworkfiletoplaylist dquote", addNetworkFileToPlaylist("/s", "\"a\".mkv"), refused);
    // The "Ref" builders take the finished "folder,,name" text and write it in single quotes. The
    // plain builders above take the two parts and use double quotes.
    row("addnetworkfileplaynow ref", addNetworkFilePlayNowRef("/s,,a.mkv"), R"({'addnetworkfileplaynow':'/s,,a.mkv'})");
    row("addnetworkfiletonext ref", addNetworkFileToNextRef("/s,,a.mkv"), R"({'addnetworkfiletonext':'/s,,a.mkv'})");
    row("addnetworkfiletoplaylist ref", addNetworkFileToPlaylistRef("/s,,a.mkv"),
        R"({'addnetworkfiletoplaylist':'/s,,a.mkv'})");
    // The same path passes in the plain form above. Here the apostrophe would close the value, so
    // it is refused.
    row("addnetworkfileplaynow ref quote", addNetworkFilePlayNowRef("/share/It's,,a.mkv"), refused);
    return out;
}

// What the builders send with the sample values, the initial requests included.
QList<std::pair<QByteArray, QString>> sentSamples()
{
    QList<std::pair<QByteArray, QString>> out;
    for (const Sample &sample : samples()) {
        // A refused sample has no text to read words from and would only fail the checks that
        // follow.
        if (!sample.actual.isNull())
            out.append({sample.name, sample.actual});
    }
    const QStringList initial = initialRequests(QStringLiteral("ak"), QStringLiteral("bbc"));
    // Numbered by position, so a failing row can be looked up in the list of
    // initialRequestsInOrder(). Nothing is filtered here: a null entry would show up as a failing
    // row.
    for (qsizetype i = 0; i < initial.size(); ++i)
        out.append({"initial request " + QByteArray::number(i), initial[i]});
    return out;
}

} // namespace

void TestCommands::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    for (const Sample &sample : samples())
        QTest::newRow(sample.name.constData()) << sample.actual << sample.expected;
}

void TestCommands::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);

    // QString compares null and empty as equal; a refusal must be null.
    QCOMPARE(actual.isNull(), expected.isNull());
    QCOMPARE(actual, expected);
}

void TestCommands::initialRequestsInOrder()
{
    // The lists are compared entry by entry, so moving a request fails the test even if the set of
    // requests stays the same.
    const QStringList expected = {
        R"({'chkadmin': 'ak'})",
        R"({'sessioninfo': 'ak'})",
        R"({'get': 'gas'})",
        R"({'get': 'kb'})",
        R"({'get': 'getlibraries'})",
        R"({'get': 'getplaylistcollection'})",
        R"({'get': 'getplaylistitems'})",
        R"({'get': 'getfavoriteitems'})",
        R"({'get': 'geteq'})",
        R"({'get': 'getemojimsg'})",
        R"({'getuserfiles': ',,' })",
        R"({"getnetworkfiles": ",," })",
        R"({'get':'gettvshowfile', 'q':''})",
        R"({'flytxt': 'ak'})",
    };
    // A null search is sent as an empty one and does not drop the request for the TV file.
    QCOMPARE(initialRequests(QStringLiteral("ak"), QString()), expected);
}

void TestCommands::initialRequestsRefuseOnlyWhatCannotBeCarried()
{
    const QStringList sent = initialRequests(QStringLiteral("a'k"), QStringLiteral("bbc"));
    // The refused requests stay in the list as null texts, so every other request keeps its
    // position; entry 12 is still the TV file request.
    QCOMPARE(sent.size(), 14);
    // The three requests that carry the admin key: 'chkadmin', 'sessioninfo' and 'flytxt'.
    for (int i : {0, 1, 13})
        QVERIFY2(sent[i].isNull(), qPrintable(QString::number(i)));
    for (int i = 2; i < 13; ++i)
        QVERIFY2(!sent[i].isEmpty(), qPrintable(QString::number(i)));
    QCOMPARE(sent[12], QStringLiteral("{'get':'gettvshowfile', 'q':'bbc'}"));
}

// A builder writes command words only through declared keys: whatever a text starts with,
// and the word an envelope carries, is in commandNames(), which the screens are checked against.
void TestCommands::commandWordsAreDeclared_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[name, text] : sentSamples())
        QTest::newRow(name.constData()) << text;
}

void TestCommands::commandWordsAreDeclared()
{
    QFETCH(QString, text);
    const QStringList names = commandNames();
    const QStringList words = commandWords(text);
    // Needed because the loop below would pass without checking anything if the text could not be
    // read.
    QVERIFY2(!words.isEmpty(), "the text does not read as one command");
    for (const QString &word : words)
        QVERIFY2(names.contains(word), qPrintable(word + QStringLiteral(" is not a declared command word")));
}

// And the other way round: each word is declared once and has a literal sample, so a new
// command cannot come without its exact text: above, or in its own feature's unit test (a
// feature added later keeps its samples in its folder's test).
void TestCommands::everyDeclaredWordIsSent()
{
    QStringList names = commandNames();
    // An empty list of names would satisfy every check that follows, so one known word has to be
    // there first.
    QVERIFY(names.contains(QStringLiteral("poweroff")));
    // removeDuplicates() returns how many entries it took out; 0 means that no word is declared
    // twice.
    QCOMPARE(names.removeDuplicates(), 0);
    QString all;
    // Joined without a separator. Each text starts and ends with a brace, so no quoted word can
    // arise across a seam.
    for (const auto &sample : sentSamples())
        all += sample.second;
    // There, only string literals that read as a command frame count: "{'sleep': 30}".
    static const QRegularExpression frameLiteral(QStringLiteral("\"(\\{(?:[^\"\\\\\\n]|\\\\.)*)\""));
    // Reads the test sources while the test runs, so the source tree has to be present at the path
    // given by the build. Only files directly in this folder are listed, not those in subfolders.
    QDirIterator tests(QStringLiteral(TUNELOFT_SOURCE_DIR "/tests/unit"), {QStringLiteral("tst_*.cpp")}, QDir::Files);
    while (tests.hasNext()) {
        QFile test(tests.next());
        // The commands of this file are already collected as built texts. Its own literals are
        // left out, so a word merely mentioned here does not count as sent.
        if (QFileInfo(test).fileName() == QLatin1String("tst_commands.cpp") || !test.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(test.readAll());
        // Escaped double quotes are turned back into plain ones, so a literal that starts with
        // {\"seteq\" counts for "seteq". The line break keeps neighbouring literals apart, since
        // one may be only a fragment.
        for (const auto &m : frameLiteral.globalMatch(source))
            all += m.captured(1).replace(QLatin1String("\\\""), QLatin1String("\"")) + QLatin1Char('\n');
    }
    for (const QString &name : std::as_const(names)) {
        // The quotes belong to the search: 'addtonext' must not be found inside 'pcaddtonext'.
        // Either quote style will do, and the word may stand as a key or as a value.
        const bool written = all.contains(QLatin1Char('\'') + name + QLatin1Char('\''))
                             || all.contains(QLatin1Char('"') + name + QLatin1Char('"'));
        QVERIFY2(written, qPrintable(name + QStringLiteral(" is sent by no sample")));
    }
}

// Every screen that queues goes through one helper: each action sends its own command of the
// item's family, a refused text still reaches the connection (which says why), and a number
// that is no action sends nothing.
void TestCommands::queueActionsSendTheirCommand()
{
    using tuneloft::QueueAction::Action;
    QStringList sent;
    // Behaves like a connection that is handed every text, a null one included, and reports only
    // whether there was something to send.
    const auto send = [&sent](const QString &text) {
        sent << text;
        return !text.isNull();
    };
    // A library item needs a single value, while the stream and user file families below take two.
    QVERIFY(sendQueueAction(send, tuneloft::QueueAction::AddToPlaylist, kLibraryItemQueue, QStringLiteral("12_video")));
    QVERIFY(sendQueueAction(send, tuneloft::QueueAction::AddToNext, kLibraryItemQueue, QStringLiteral("12_video")));
    QVERIFY(sendQueueAction(send, tuneloft::QueueAction::PlayNow, kLibraryItemQueue, QStringLiteral("12_video")));
    QCOMPARE(sent, (QStringList{QStringLiteral("{'addtolist':'12_video'}"), QStringLiteral("{'addtonext':'12_video'}"),
                                QStringLiteral("{'addtoandplay':'12_video'}")}));
    sent.clear();
    QVERIFY(sendQueueAction(send, tuneloft::QueueAction::PlayNow, kStreamQueue, QStringLiteral("http://127.0.0.1/a"),
                            QStringLiteral("A")));
    QVERIFY(sendQueueAction(send, tuneloft::QueueAction::AddToNext, kUserFileQueue, QStringLiteral("/f"),
                            QStringLiteral("a.mkv")));
    // Compared with the builders' own output, whose exact texts the table above already fixes;
    // here only the choice of builder matters.
    QCOMPARE(sent, (QStringList{pcPlayNow(QStringLiteral("http://127.0.0.1/a"), QStringLiteral("A")),
                                addUserFileToNext(QStringLiteral("/f"), QStringLiteral("a.mkv"))}));
    sent.clear();
    QVERIFY(!sendQueueAction(send, tuneloft::QueueAction::AddToPlaylist, kLibraryItemQueue, QStringLiteral("1'2")));
    // Exactly one entry, and it is null: the helper passes the refusal on instead of swallowing
    // it.
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().isNull());
    QVERIFY(!sendQueueAction(send, Action(3), kLibraryItemQueue, QStringLiteral("12_video")));
    // Still the one entry from the refusal above, so send was not called for the unknown action.
    QCOMPARE(sent.size(), 1);
}

// A backslash or a control character in a name goes out escaped, in both quote styles: the
// frame reads as JSON (a single-quote text once its quotes are swapped, as the player reads
// it) and gives back exactly the name.
void TestCommands::escapedNamesReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // what the command's key must read as

    // Each name could go wrong in its own way. A trailing backslash stands right before the
    // closing quote, and the lookalike, a backslash followed by u0041, would read back as "A" if
    // its backslash were not escaped in JSON.
    const QList<std::pair<const char *, QString>> names = {
        {"trailing backslash", QStringLiteral("trail\\")},
        {"newline", QStringLiteral("two\nlines")},
        {"tab", QStringLiteral("a\tb")},
        {"escape lookalike", QStringLiteral("x\\u0041")},
        {"other control", QStringLiteral("bell\a\x1f")},
        {"backslash before the separator", QStringLiteral("D:\\films\\")},
    };
    const QString root = QStringLiteral("/share");
    for (const auto &[tag, name] : names) {
        const QString ref = root + QStringLiteral(",,") + name;
        // Pairs each command text with the value it must carry. For the two "up" forms "/x" is
        // added to the name, so that going up cuts it off again and leaves the name followed by
        // ",,".
        const QList<std::pair<const char *, std::pair<QString, QString>>> forms = {
            {"getnetworkfiles dir", {getNetworkFilesDir(root, name), ref}},
            {"getnetworkfiles up", {getNetworkFilesUp(name + QStringLiteral("/x")), name + QStringLiteral(",,")}},
            {"addnetworkfileplaynow", {addNetworkFilePlayNow(root, name), ref}},
            {"addnetworkfiletonext", {addNetworkFileToNext(root, name), ref}},
            {"addnetworkfiletoplaylist", {addNetworkFileToPlaylist(root, name), ref}},
            {"getuserfiles dir", {getUserFilesDir(root, name), ref}},
            {"getuserfiles up", {getUserFilesUp(name + QStringLiteral("/x")), name + QStringLiteral(",,")}},
            {"adduserfileplaynow", {addUserFilePlayNow(root, name), ref}},
            {"addnetworkfileplaynow ref", {addNetworkFilePlayNowRef(ref), ref}},
            {"cmdsendmessage", {cmdSendMessage(name), name}},
        };
        // Every name is combined with every form, and the row is called after both, for example
        // "getuserfiles dir: tab".
        for (const auto &[form, textAndValue] : forms)
            QTest::addRow("%s: %s", form, tag) << textAndValue.first << textAndValue.second;
    }
}

void TestCommands::escapedNamesReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, value);

    // None of these characters is a reason to refuse: only the enclosing quote is, and no name
    // holds one.
    QVERIFY(!text.isNull());
    // Single-quote texts carry their values raw, as the player reads them.
    if (text.startsWith(QLatin1String("{'"))) {
        // Searches for the value from quote to quote with no character changed, so a tab has to
        // stand there as a tab.
        QVERIFY2(text.contains(QLatin1Char('\'') + value + QLatin1Char('\'')), qPrintable(text));
        return;
    }
    const QString json = text;
    QJsonParseError error;
    // The real JSON parser is used here and not readLoose(), which does not decode escapes and
    // would read \n as the letter n.
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + QStringLiteral(": ") + text));
    const QJsonObject command = doc.object();
    // The double-quote forms listed above hold a single key, so the first value is the one to
    // compare.
    QCOMPARE(command.size(), 1);
    QCOMPARE(command.begin().value().toString(), value);
}

// The builders are plain functions that need no event loop, so the tests run without an
// application object.
QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"

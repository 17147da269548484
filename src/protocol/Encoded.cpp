// Commands written by the JSON encoder: compact, keys in insertion order,
// reals always with a fraction (12.0), text other than ASCII left as it is.

#include "protocol/Commands.h"

#include <nlohmann/json.hpp>

#include <QMetaType>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

#include <string>

namespace tuneloft::protocol {

namespace {

using Json = nlohmann::ordered_json;

// The length is passed along with the bytes, so a NUL inside the text is carried through instead
// of ending it there.
std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

Json str(const QString &s)
{
    return utf8(s);
}

// Each command in this file leaves through here. An indent of -1 puts everything on one line, and
// false for ASCII-only output keeps "é" as its two UTF-8 bytes instead of an escape.
QString encode(const Json &j)
{
    // A broken surrogate in a QString must not throw on the way out; it is
    // sent as U+FFFD instead.
    const std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The stored type decides, not what the value could be converted to: the text "12" stays text, the
// int 12 becomes 12 and the double 12 becomes 12.0. Lists, maps and hashes call back for each
// element, so the recursion goes as deep as the value is nested.
Json fromVariant(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return v.toLongLong();
    // Unsigned types are kept apart because values above 9223372036854775807 do not fit the signed
    // branch.
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return v.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json arr = Json::array();
        for (const QVariant &e : v.toList())
            arr.push_back(fromVariant(e));
        return arr;
    }
    // A QVariantMap iterates in key order, so its members are written sorted, whatever order they
    // were added in.
    case QMetaType::QVariantMap: {
        Json obj = Json::object();
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            obj[utf8(it.key())] = fromVariant(it.value());
        return obj;
    }
    // A QVariantHash has no defined order, so neither do the members written from it.
    case QMetaType::QVariantHash: {
        Json obj = Json::object();
        const QVariantHash hash = v.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            obj[utf8(it.key())] = fromVariant(it.value());
        return obj;
    }
    // Other types go out as their string form; one that QVariant cannot turn into a string becomes
    // an empty text.
    default:
        return str(v.toString());
    }
}

Json pair(const QString &url, const QString &title)
{
    return Json::array({str(url), str(title)});
}

Json urlTitle(const QString &url, const QString &title)
{
    Json inner = Json::object();
    inner["url"] = str(url);
    inner["title"] = str(title);
    return inner;
}

QString command(const char *key, Json value)
{
    Json j = Json::object();
    j[key] = std::move(value);
    return encode(j);
}

} // namespace

QString get_Url_Title(const QString &key, const QString &url, const QString &title)
{
    Json j = Json::object();
    // The explicit array matters: a bare braced list holding one text-first pair would be taken by
    // nlohmann as an object, {"u":"t"}, instead of the list [["u","t"]].
    j[utf8(key)] = Json::array({pair(url, title)});
    return encode(j);
}

// Sends one flat pair, {"pcplaynow":["u","t"]}, whereas the two commands below wrap the pair in an
// outer list.
QString pcPlayNow(const QString &url, const QString &title)
{
    return command("pcplaynow", pair(url, title));
}

QString pcAddToNext(const QString &url, const QString &title)
{
    return get_Url_Title(QStringLiteral("pcaddtonext"), url, title);
}

QString pcAddToList(const QString &url, const QString &title)
{
    return get_Url_Title(QStringLiteral("pcaddtolist"), url, title);
}

// The flag travels as the number 1 or 0, not as true or false. An empty items list is still sent,
// as [].
QString collectionsAddToList(const QVariantList &items, bool replacePlaylist)
{
    Json inner = Json::object();
    inner["items"] = fromVariant(items);
    inner["clearmode"] = replacePlaylist ? 1 : 0;
    return command("collectionsaddtolist", std::move(inner));
}

QString ytPlayNow(const QString &url, const QString &title)
{
    return command("ytplaynow", urlTitle(url, title));
}

QString ytAddToNext(const QString &url, const QString &title)
{
    return command("ytaddtonext", urlTitle(url, title));
}

QString ytAddToList(const QString &url, const QString &title)
{
    return command("ytaddtolist", urlTitle(url, title));
}

// Only the title is altered: "Song" goes out as "[YouTube] Song". The order of the assignments is
// the order of the keys on the wire, after url and title.
QString ytDownload(const QString &url, const QString &title, const QString &duration, const QString &thumbnailUrl,
                   const QString &adminKey, const QString &userKey)
{
    Json inner = urlTitle(url, QStringLiteral("[YouTube] ") + title);
    inner["duration"] = str(duration);
    inner["thumbnail_url"] = str(thumbnailUrl);
    inner["adminkey"] = str(adminKey);
    inner["userkey"] = str(userKey);
    return command("ytdownload", std::move(inner));
}

QString ytWsAdminDownload(const QString &url)
{
    return command("ytwsadmindownload", str(url));
}

QString ytWsAdminCancelDl(const QString &url)
{
    return command("ytwsadmincanceldl", str(url));
}

// The bands form an inner list, followed by tempo and key: bands 0 and 1.5 with tempo 1 and key 0
// give {"seteq":[[0.0,1.5],1.0,0.0]}. The encoder writes a NaN or an infinity as null.
QString setEq(const QList<double> &bands, double tempo, double key)
{
    Json values = Json::array();
    for (double b : bands)
        values.push_back(b);
    return command("seteq", Json::array({std::move(values), tempo, key}));
}

// Shares its key with setEq but carries a word in place of the list, so the value's type tells the
// two apart.
QString setEqReset()
{
    return command("seteq", "seteqreset");
}

QString setEqKaraoke()
{
    return command("seteq", "seteqkaraoke");
}

} // namespace tuneloft::protocol

/*
 * Turns Qt strings and variants into an ordered JSON tree and writes that tree as compact text.
 * jsonValue builds nested values by recursion, encodedCommand puts a finished value under its
 * command word, and encode does the writing.
 */
#include "protocol/CommandJson.h"

#include <QMetaType>
#include <QVariantHash>
#include <QVariantMap>

#include <string>

namespace tuneloft::protocol {

namespace {

std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    // The size is passed along, so a U+0000 inside the text does not cut it short.
    return std::string(b.constData(), size_t(b.size()));
}

} // namespace

OrderedJson jsonText(const QString &s)
{
    return utf8(s);
}

QString encode(const OrderedJson &j)
{
    // A broken surrogate in a QString must not throw on the way out; it is sent as U+FFFD
    // instead.
    const std::string s = j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

OrderedJson jsonValue(const QVariant &v)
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
    // Kept apart from the signed types so that values above the qint64 maximum survive.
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
        OrderedJson arr = OrderedJson::array();
        for (const QVariant &e : v.toList())
            arr.push_back(jsonValue(e));
        return arr;
    }
    // QVariantMap iterates by sorted key, so title is written before url whichever was inserted
    // first.
    case QMetaType::QVariantMap: {
        OrderedJson obj = OrderedJson::object();
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            obj[utf8(it.key())] = jsonValue(it.value());
        return obj;
    }
    // A hash has no fixed iteration order, so its keys may come out in any order.
    case QMetaType::QVariantHash: {
        OrderedJson obj = OrderedJson::object();
        const QVariantHash hash = v.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            obj[utf8(it.key())] = jsonValue(it.value());
        return obj;
    }
    // Types without a case are sent as their toString() text.
    default:
        return jsonText(v.toString());
    }
}

QString encodedCommand(const CommandKey &key, OrderedJson value)
{
    OrderedJson j = OrderedJson::object();
    j[key.word()] = std::move(value);
    return encode(j);
}

} // namespace tuneloft::protocol

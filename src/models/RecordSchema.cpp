/*
 * Reads, changes and compares records by field number, whichever of the two shapes they have, and
 * defines the schemas of records without a class of their own. A field number picks an entry of
 * fields; that entry's position or name then finds the value. Identity is built on the same
 * reading, so key holds field numbers, not positions in the record.
 */
#include "models/RecordSchema.h"

#include "models/VariantCompare.h"

#include <QVariantList>
#include <QVariantMap>

namespace tuneloft {

QVariant RecordSchema::field(const QVariant &record, qsizetype i) const
{
    const RecordField &f = fields.at(i);
    if (record.typeId() == QMetaType::QVariantList) {
        const auto &list = *static_cast<const QVariantList *>(record.constData());
        // value() gives an invalid variant past the end, so a short record simply lacks its later
        // fields.
        return f.position >= 0 ? list.value(f.position) : QVariant();
    }
    if (record.typeId() == QMetaType::QVariantMap)
        return static_cast<const QVariantMap *>(record.constData())->value(QString::fromLatin1(f.name));
    return {};
}

QVariant RecordSchema::withField(const QVariant &record, qsizetype i, const QVariant &value) const
{
    const RecordField &f = fields.at(i);
    if (f.position < 0) {
        QVariantMap map = record.toMap();
        map.insert(QString::fromLatin1(f.name), value);
        return map;
    }
    QVariantList list = record.toList();
    // Runs until the position exists: setting position 2 in a list of one entry appends two zeros
    // and then overwrites the last.
    while (list.size() <= f.position)
        list.append(0);
    list[f.position] = value;
    return list;
}

bool RecordSchema::sameRecord(const QVariant &a, const QVariant &b) const
{
    if (key.isEmpty())
        return sameVariant(a, b);
    // All key fields must match. A field absent from both records counts as equal.
    for (int i : key) {
        if (!sameVariant(field(a, i), field(b, i)))
            return false;
    }
    return true;
}

RecordSchema RecordSchema::channel()
{
    // The key is field 2, so a channel with a new name or logo is still the same row as long as
    // its stream stays.
    return {{{"logo", 0}, {"name", 1}, {"stream", 2}}, {2}};
}

RecordSchema RecordSchema::videoResult()
{
    // No positions are given, so they stay -1 and the fields are looked up by name.
    return {{{"url"},
             {"title"},
             {"thumbnail"},
             {"durationtxt"},
             {"viewstxt"},
             {"publishedtxt"},
             {"channel"},
             {"btn_ws_download"}},
            {0}};
}

RecordSchema RecordSchema::library()
{
    return {{{"libraryId", 0}, {"name", 1}, {"type", 2}}, {0}};
}

RecordSchema RecordSchema::collection()
{
    return {{{"filename"}}, {0}};
}

RecordSchema RecordSchema::keyboardLayout()
{
    return {{{"name"}, {"keys"}}, {0}};
}

} // namespace tuneloft

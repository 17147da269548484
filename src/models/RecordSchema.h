#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

namespace tuneloft {

// How a list model reads the records the player sends: each field is a role. A record that
// is a list is read by position, one that is a map by the field's name.
struct RecordField
{
    QByteArray name;
    int position = -1; // for list records; -1: the record is a map
};

struct RecordSchema
{
    QList<RecordField> fields;
    // The fields that identify a record across updates (indices into fields). Empty: the
    // whole record is its identity.
    QList<int> key;

    QVariant field(const QVariant &record, qsizetype i) const;
    // The record with the field set: by position in a list (a short one is padded with zeros
    // first), by name in a map. A record of neither kind counts as an empty one.
    QVariant withField(const QVariant &record, qsizetype i, const QVariant &value) const;
    bool sameRecord(const QVariant &a, const QVariant &b) const;

    // Typed records (MediaItem, Artist, CollectionItem) keep their own schemas.
    // Channel records: [logo address, name, stream address].
    static RecordSchema channel();
    // Online video search results (maps).
    static RecordSchema videoResult();
    // Libraries: [id, name, type text, ...].
    static RecordSchema library();
    // Saved playlist collections (maps with "filename").
    static RecordSchema collection();
    // Keyboard layouts (maps of "name" and "keys").
    static RecordSchema keyboardLayout();
};

} // namespace tuneloft

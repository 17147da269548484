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
    bool sameRecord(const QVariant &a, const QVariant &b) const;

    // Library page items and favourites, read by position. A favourite's itemId is the
    // player's full item reference; a library item's is its bare id.
    static RecordSchema mediaItem();
    // Artist records (maps).
    static RecordSchema artist();
    // Channel records: [logo address, name, stream address].
    static RecordSchema channel();
    // Online video search results (maps).
    static RecordSchema videoResult();
    // Libraries: [id, name, type text, ...].
    static RecordSchema library();
    // Saved playlist collections (maps with "filename").
    static RecordSchema collection();
    // Items of a collection: [title, location].
    static RecordSchema collectionItem();
    // Keyboard layouts (maps of "name" and "keys").
    static RecordSchema keyboardLayout();
};

} // namespace tuneloft

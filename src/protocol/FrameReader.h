#pragma once

// The reader for frames the player sends: parses with simdjson and reads values straight
// into Qt types, with no document of its own in between.
#include "protocol/JsonFrame.h"

#include <QString>
#include <QVariant>

#include <simdjson.h>

#include <cstddef>

namespace tuneloft {

namespace wire {

using Value = simdjson::dom::element;
using List = simdjson::dom::array;
using Object = simdjson::dom::object;

const char *typeName(Value v);
[[noreturn]] void fail(const char *key, const char *expected, Value v);

// The first member named key; a missing one is a type error.
Value member(Value object, const char *key);
// The first member named key, if there is one.
bool find(Value object, const char *key, Value *out);

QString text(Value v, const char *key);
// The same, but gives back reuse itself when it holds exactly that text: records that did not
// change share their strings with the ones already kept, with no allocation.
QString text(Value v, const char *key, const QString &reuse);
// An integer as written (no fraction, no exponent).
qint64 integer(Value v, const char *key);
// An integer that fits an int (indices, counts, page numbers).
int int32(Value v, const char *key);
// A real: a fraction or an exponent on the wire; an integer there is a type error.
double finiteReal(Value v, const char *key);
// Any number, integer or real.
double finiteNumber(Value v, const char *key);
bool boolean(Value v, const char *key);
List list(Value v, const char *key);
Object object(Value v, const char *key);
// Element i of a list; a shorter list is a type error.
Value at(Value list, std::size_t i, const char *key);

// The value as QML sees it: objects as QVariantMap (the first of repeated keys), lists as
// QVariantList, integers as int (qint64/quint64 when larger), reals as double, null as a
// null QVariant.
QVariant toVariant(Value v);
QVariantList toVariantList(List list);
QVariantMap toVariantMap(Object object);
// The same, sharing what is unchanged with kept (what the controllers hold): equal texts, and
// whole lists whose every element is equal, are kept's own, with no allocation.
QVariantList toVariantList(List list, const QVariantList &kept);

} // namespace wire

// Parses one frame at a time and keeps its buffers for the next one. Not thread-safe: one
// reader per thread.
class FrameReader
{
public:
    FrameReader();

    // Parses size bytes at data. When capacity leaves room for simdjson's padding the bytes
    // are read where they are; otherwise the parser copies them first. Refuses (false, reason
    // in *error) invalid JSON, ill-formed UTF-8, numbers out of range, nesting deeper than
    // kMaxFrameDepth and non-objects; the reason never quotes the frame. The root stays
    // valid until the next read or trim.
    bool read(const char *data, std::size_t size, std::size_t capacity, wire::Value *root, QString *error);

    // Gives back the memory a large frame made the parser take.
    void trim();

private:
    simdjson::dom::parser m_parser;
};

} // namespace tuneloft

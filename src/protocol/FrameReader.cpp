/*
 * Parses a frame with simdjson and turns the values in it into Qt types. FrameReader::read yields
 * a root object whose values are views into the parser's buffers, so they have to be converted
 * before those buffers are reused. The wire functions look up members, check each value's type and
 * throw a TypeError that names the key when it does not fit. Whole subtrees are converted by
 * toVariant, which recurses through the list and map functions. The variants that take an earlier
 * value hand that value back when nothing changed, so callers can share its storage.
 */
#include "protocol/FrameReader.h"

#include "models/VariantCompare.h"

#include <cmath>
#include <limits>
#include <string>

namespace tuneloft {

namespace {

using simdjson::dom::element_type;

// Frames up to this size leave the parser's buffers in place for the next frame (a library
// page with thumbnails is about 6 MB); larger ones give them back.
constexpr std::size_t kKeptCapacity = 8 * 1024 * 1024;

// simdjson counts the document itself as one level.
constexpr std::size_t kParserDepth = std::size_t(kMaxFrameDepth) + 1;

// Copies the bytes, so the result does not depend on the parser's buffers.
QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Callers check the type first; these read the value without a second check.
std::string_view stringOf(wire::Value v)
{
    return v.get_string().value_unsafe();
}

qint64 int64Of(wire::Value v)
{
    return v.get_int64().value_unsafe();
}

quint64 uint64Of(wire::Value v)
{
    return v.get_uint64().value_unsafe();
}

double doubleOf(wire::Value v)
{
    return v.get_double().value_unsafe();
}

} // namespace

namespace wire {

const char *typeName(Value v)
{
    switch (v.type()) {
    case element_type::ARRAY:
        return "array";
    case element_type::OBJECT:
        return "object";
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        return "number";
    case element_type::STRING:
        return "string";
    case element_type::BOOL:
        return "boolean";
    case element_type::NULL_VALUE:
        return "null";
    }
    return "value";
}

// Names the kind of value found, not its content: a number where text was wanted under "page"
// gives "page": expected text, got number. It does not return, so callers need no return after it.
void fail(const char *key, const char *expected, Value v)
{
    throw TypeError(std::string("\"") + key + "\": expected " + expected + ", got " + typeName(v));
}

// The value must already be known to be an object, which member checks and this does not. When
// nothing matches, *out is left as it was.
bool find(Value object, const char *key, Value *out)
{
    // Walked by hand: the first of repeated keys wins, and a key with an escape still matches.
    const std::string_view wanted(key);
    for (const simdjson::dom::key_value_pair member : Object(object)) {
        if (member.key == wanted) {
            *out = member.value;
            return true;
        }
    }
    return false;
}

// Missing is not the same as null: a member holding null is returned like any other.
Value member(Value object, const char *key)
{
    if (object.type() != element_type::OBJECT)
        fail(key, "an object holding it", object);
    Value out;
    if (!find(object, key, &out))
        throw TypeError(std::string("\"") + key + "\": missing");
    return out;
}

QString text(Value v, const char *key)
{
    if (v.type() != element_type::STRING)
        fail(key, "text", v);
    return fromUtf8(stringOf(v));
}

QString text(Value v, const char *key, const QString &reuse)
{
    if (v.type() != element_type::STRING)
        fail(key, "text", v);
    const std::string_view s = stringOf(v);
    // A cheap test first: UTF-16 units and UTF-8 bytes are equal in number for ASCII text. It is
    // not proof, since a kept "Ã©" has two units that equal the two bytes of "é" read as Latin-1;
    // the ASCII test below rejects that. Text outside ASCII is therefore decoded afresh.
    if (std::size_t(reuse.size()) == s.size()) {
        const QLatin1StringView bytes(s.data(), qsizetype(s.size()));
        // Bytes read as Latin-1 match the text only when they are all ASCII ("é" is two bytes).
        if (QtPrivate::equalStrings(QStringView(reuse), bytes) && QtPrivate::isAscii(bytes))
            return reuse;
    }
    return fromUtf8(s);
}

qint64 integer(Value v, const char *key)
{
    if (v.type() == element_type::INT64)
        return int64Of(v);
    if (v.type() == element_type::UINT64)
        return qint64(uint64Of(v));
    fail(key, "an integer", v);
}

// There is no unsigned branch because simdjson uses that type only for values above qint64's
// range. 2147483648 passes the type test, fails the range test and ends in the same error as a
// wrong type.
int int32(Value v, const char *key)
{
    if (v.type() == element_type::INT64) {
        const qint64 n = int64Of(v);
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return int(n);
    }
    fail(key, "an integer in the int range", v);
}

double finiteReal(Value v, const char *key)
{
    // Integers get a message of their own, because typeName calls integers and reals alike
    // "number".
    if (v.type() == element_type::INT64 || v.type() == element_type::UINT64)
        throw TypeError(std::string("\"") + key + "\": expected a real, got an integer");
    if (v.type() != element_type::DOUBLE)
        fail(key, "a real", v);
    const double d = doubleOf(v);
    if (!std::isfinite(d))
        fail(key, "a finite real", v);
    return d;
}

// Large integers are rounded to the nearest double: 9007199254740993 becomes 9007199254740992.
double finiteNumber(Value v, const char *key)
{
    switch (v.type()) {
    case element_type::INT64:
        return double(int64Of(v));
    case element_type::UINT64:
        return double(uint64Of(v));
    case element_type::DOUBLE: {
        const double d = doubleOf(v);
        if (!std::isfinite(d))
            fail(key, "a finite number", v);
        return d;
    }
    default:
        fail(key, "a number", v);
    }
}

bool boolean(Value v, const char *key)
{
    bool b = false;
    // get returns an error code, which counts as true when the type is wrong. The numbers 0 and 1
    // are not accepted as booleans.
    if (v.get_bool().get(b))
        fail(key, "a boolean", v);
    return b;
}

List list(Value v, const char *key)
{
    List l;
    if (v.get_array().get(l))
        fail(key, "a list", v);
    return l;
}

Object object(Value v, const char *key)
{
    Object o;
    if (v.get_object().get(o))
        fail(key, "an object", v);
    return o;
}

// Positions count from zero, and each call walks the list from its start, so reading all elements
// is cheaper with a loop over list().
Value at(Value v, std::size_t i, const char *key)
{
    std::size_t n = 0;
    for (const Value e : list(v, key)) {
        if (n++ == i)
            return e;
    }
    throw TypeError(std::string("\"") + key + "\": list has no position " + std::to_string(i));
}

QVariant toVariant(Value v)
{
    switch (v.type()) {
    case element_type::NULL_VALUE:
        return QVariant::fromValue(nullptr);
    case element_type::BOOL:
        return boolean(v, "");
    case element_type::INT64: {
        const qint64 n = int64Of(v);
        // 2147483647 becomes an int and 2147483648 a qint64, so the type of the QVariant depends
        // on the size of the number.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return int(n);
        return n;
    }
    case element_type::UINT64: // above qint64 by construction
        return uint64Of(v);
    case element_type::DOUBLE:
        return doubleOf(v);
    case element_type::STRING:
        return fromUtf8(stringOf(v));
    case element_type::ARRAY:
        return toVariantList(List(v));
    case element_type::OBJECT:
        return toVariantMap(Object(v));
    }
    return {};
}

namespace {

// v read with kept as the hint; *same tells whether the result equals kept.
QVariant toVariantLike(Value v, const QVariant &kept, bool *same)
{
    // Text or a list whose kept counterpart has another type falls through to a plain conversion.
    // Objects take that path too: they are rebuilt whole, with no sharing inside them.
    switch (v.type()) {
    case element_type::STRING:
        if (kept.typeId() == QMetaType::QString) {
            const QString &k = *static_cast<const QString *>(kept.constData());
            QString s = text(v, "", k);
            // text() returns k itself when it can be reused, so shared storage answers the
            // question without a second comparison.
            if (s.isSharedWith(k)) {
                *same = true;
                return kept;
            }
            *same = false;
            return s;
        }
        break;
    case element_type::ARRAY:
        if (kept.typeId() == QMetaType::QVariantList) {
            const QVariantList &k = *static_cast<const QVariantList *>(kept.constData());
            QVariantList out = toVariantList(List(v), k);
            *same = out.constData() == k.constData() && out.size() == k.size();
            return *same ? kept : QVariant(std::move(out));
        }
        break;
    default:
        break;
    }
    QVariant out = toVariant(v);
    // Numbers, flags and nulls cost nothing to make; only whether they changed matters.
    *same = sameVariant(out, kept);
    return out;
}

} // namespace

// Elements are matched by position. With ["a","b"] kept and ["a","c"] read, the result is a new
// list that still shares the kept "a". Elements past the end of kept leave same false, so a longer
// list is never taken for the old one.
QVariantList toVariantList(List l, const QVariantList &kept)
{
    QVariantList out;
    out.reserve(qsizetype(l.size()));
    bool allSame = true;
    for (const Value e : l) {
        const qsizetype i = out.size();
        bool same = false;
        if (i < kept.size())
            out.append(toVariantLike(e, kept.at(i), &same));
        else
            out.append(toVariant(e));
        allSame = allSame && same;
    }
    // The size test catches a list that only got shorter: with ["a","b"] kept and ["a"] read,
    // every element read is the same.
    if (allSame && out.size() == kept.size())
        return kept;
    return out;
}

QVariantList toVariantList(List l)
{
    QVariantList out;
    out.reserve(qsizetype(l.size()));
    for (const Value e : l)
        out.append(toVariant(e));
    return out;
}

// The map sorts by key, so the order of members on the wire is lost. The value of a repeated key
// is skipped without being converted.
QVariantMap toVariantMap(Object o)
{
    QVariantMap out;
    for (const simdjson::dom::key_value_pair member : o) {
        const QString key = fromUtf8(member.key);
        if (out.find(key) == out.end()) // the first of repeated keys wins
            out.insert(key, toVariant(member.value));
    }
    return out;
}

} // namespace wire

FrameReader::FrameReader()
    : m_parser(simdjson::SIMDJSON_MAXSIZE_BYTES)
{
    // A new parser has allocated nothing and its depth is not yet kParserDepth, so this call makes
    // the first allocation and sets the limit.
    trim();
}

bool FrameReader::read(const char *data, std::size_t size, std::size_t capacity, wire::Value *root, QString *error)
{
    // simdjson may read past the end of the input by up to SIMDJSON_PADDING bytes, so that much
    // memory must belong to the buffer. Without it, the last argument of parse asks for a padded
    // copy.
    const bool padded = capacity >= size + simdjson::SIMDJSON_PADDING;
    const auto result = m_parser.parse(data, size, !padded);
    if (result.error()) {
        // simdjson's messages are fixed texts: they never quote the input.
        *error = QString::fromLatin1(simdjson::error_message(result.error()));
        return false;
    }
    *root = result.value_unsafe();
    // By now *root is set even if the frame is refused, so callers must go by the return value.
    if (root->type() != element_type::OBJECT) {
        *error = QStringLiteral("not a JSON object but %1").arg(QLatin1String(wire::typeName(*root)));
        return false;
    }
    return true;
}

void FrameReader::trim()
{
    // Does nothing while the buffers are of ordinary size. After a 10 MiB frame the capacity is
    // above the 8 MiB limit, so a new parser starting at 64 KiB replaces the old one and the old
    // buffers are freed.
    if (m_parser.capacity() > kKeptCapacity || m_parser.max_depth() != kParserDepth) {
        m_parser = simdjson::dom::parser(simdjson::SIMDJSON_MAXSIZE_BYTES);
        // Sets the nesting limit the parser enforces while it reads.
        if (m_parser.allocate(64 * 1024, kParserDepth))
            throw std::bad_alloc();
    }
}

} // namespace tuneloft

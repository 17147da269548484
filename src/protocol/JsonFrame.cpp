#include "protocol/JsonFrame.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tuneloft {

namespace {

// Counts list/object nesting outside string literals. nlohmann checks everything else.
bool nestedTooDeep(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > kMaxFrameDepth)
                return true;
            break;
        case ']':
        case '}':
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

// nlohmann's messages end in "; last read: '<input>'", which would put frame bytes in the log.
QString withoutInput(const char *what)
{
    std::string s(what);
    const auto cut = s.find("; last read");
    if (cut != std::string::npos)
        s.resize(cut);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Builds the document like nlohmann's own DOM parser, except that object members are
// appended without the duplicate check ordered_json does on every insert: that check is
// linear, so a frame holding one object with a million keys would take hours. A duplicate
// key is kept, and lookups find its first occurrence.
class DomBuilder
{
public:
    using string_t = Json::string_t;

    Json root;
    QString error;

    bool null() { return put(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return put(Json(v)) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return put(Json(v)) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)) != nullptr; }
    bool number_float(Json::number_float_t v, const string_t &) { return put(Json(v)) != nullptr; }
    bool string(string_t &v) { return put(Json(std::move(v))) != nullptr; }
    bool binary(Json::binary_t &v) { return put(Json::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t)
    {
        m_stack.push_back(put(Json::object()));
        return true;
    }
    bool key(string_t &k)
    {
        auto &members = m_stack.back()->get_ref<Json::object_t &>();
        static_cast<Json::object_t::Container &>(members).emplace_back(std::move(k), Json());
        m_slot = &members.back().second;
        return true;
    }
    bool end_object()
    {
        m_stack.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        m_stack.push_back(put(Json::array()));
        return true;
    }
    bool end_array()
    {
        m_stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &ex)
    {
        error = withoutInput(ex.what());
        return false;
    }

private:
    Json *put(Json &&v)
    {
        if (m_stack.empty()) {
            root = std::move(v);
            return &root;
        }
        Json *parent = m_stack.back();
        if (parent->is_array()) {
            parent->get_ref<Json::array_t &>().push_back(std::move(v));
            return &parent->get_ref<Json::array_t &>().back();
        }
        *m_slot = std::move(v);
        return m_slot;
    }

    std::vector<Json *> m_stack;
    Json *m_slot = nullptr;
};

} // namespace

std::optional<Json> parseFrame(const QByteArray &frame, QString *error)
{
    auto refuse = [error](const QString &why) -> std::optional<Json> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (nestedTooDeep(frame))
        return refuse(QStringLiteral("nested deeper than %1 levels").arg(kMaxFrameDepth));

    DomBuilder builder;
    bool ok = false;
    try {
        const auto *begin = reinterpret_cast<const unsigned char *>(frame.constData());
        ok = Json::sax_parse(begin, begin + frame.size(), &builder);
    } catch (const std::exception &e) {
        // Out of memory on a huge frame, or anything else the parser throws.
        return refuse(withoutInput(e.what()));
    }
    if (!ok)
        return refuse(builder.error.isEmpty() ? QStringLiteral("not valid JSON") : builder.error);
    if (!builder.root.is_object())
        return refuse(QStringLiteral("not a JSON object but %1").arg(QLatin1String(builder.root.type_name())));
    return std::move(builder.root);
}

QVariant toVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return QVariant::fromValue(nullptr);
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer: {
        const qint64 v = value.get<qint64>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return int(v);
        return v;
    }
    case Json::value_t::number_unsigned: {
        const quint64 v = value.get<quint64>();
        if (v <= quint64(std::numeric_limits<int>::max()))
            return int(v);
        if (v <= quint64(std::numeric_limits<qint64>::max()))
            return qint64(v);
        return v;
    }
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return qstr(value.get_ref<const std::string &>());
    case Json::value_t::array:
        return toVariantList(value);
    case Json::value_t::object:
        return toVariantMap(value);
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    return {};
}

QVariantList toVariantList(const Json &list)
{
    QVariantList out;
    if (!list.is_array())
        return out;
    out.reserve(qsizetype(list.size()));
    for (const auto &e : list)
        out.append(toVariant(e));
    return out;
}

QVariantMap toVariantMap(const Json &object)
{
    QVariantMap out;
    if (!object.is_object())
        return out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = qstr(it.key());
        if (!out.contains(key)) // first occurrence wins, as in lookups on the Json itself
            out.insert(key, toVariant(it.value()));
    }
    return out;
}

namespace json {

int int32(const Json &v, const char *key)
{
    if (v.is_number_unsigned()) {
        if (v.get<quint64>() > quint64(std::numeric_limits<int>::max()))
            fail(key, "an integer in the int range", v);
        return int(v.get<quint64>());
    }
    const qint64 n = integer(v, key);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        fail(key, "an integer in the int range", v);
    return int(n);
}

double finiteReal(const Json &v, const char *key)
{
    if (v.is_number_integer()) // nlohmann calls both kinds "number"
        throw TypeError(std::string("\"") + key + "\": expected a real, got an integer");
    const double d = real(v, key);
    if (!std::isfinite(d))
        fail(key, "a finite real", v);
    return d;
}

double finiteNumber(const Json &v, const char *key)
{
    const double d = number(v, key);
    if (!std::isfinite(d))
        fail(key, "a finite number", v);
    return d;
}

int roundToInt(double v, const char *key)
{
    const double r = std::round(v);
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        throw TypeError(std::string("\"") + key + "\": number outside the int range");
    return int(r);
}

const Json &at(const Json &l, size_t i, const char *key)
{
    list(l, key);
    if (i >= l.size())
        throw TypeError(std::string("\"") + key + "\": list has no position " + std::to_string(i));
    return l[i];
}

} // namespace json
} // namespace tuneloft

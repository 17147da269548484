#include "protocol/JsonFrame.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tuneloft {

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

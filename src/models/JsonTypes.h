/*
 * Turns JSON values into Qt and plain C++ types, and throws TypeError when a value has another
 * type than its reader expects. A reader fetches a value with member, which insists that it
 * exists, and passes it to the checker for the wanted type. The key goes along only to be named in
 * the error text. No state is kept, so the order of calls is free.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <stdexcept>
#include <string>

namespace tuneloft {

using Json = nlohmann::ordered_json;

// A stored or received value that is not of the type its reader expects.
class TypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline QString qstr(const std::string &s)
{
    // The size is passed along, so a zero byte inside the text does not cut it short; utf8 does
    // the same the other way.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

namespace json {

inline const char *typeName(const Json &v)
{
    return v.type_name();
}

[[noreturn]] inline void fail(const char *key, const char *expected, const Json &v)
{
    throw TypeError(std::string("\"") + key + "\": expected " + expected + ", got " + v.type_name());
}

inline const Json &member(const Json &obj, const char *key)
{
    // Without this check find would give end() for a non-object, and the error would say "missing"
    // instead of naming the actual type.
    if (!obj.is_object())
        fail(key, "an object holding it", obj);
    auto it = obj.find(key);
    if (it == obj.end())
        throw TypeError(std::string("\"") + key + "\": missing");
    // A reference into obj, so it is valid only while obj lives unchanged.
    return *it;
}

inline QString text(const Json &v, const char *key)
{
    if (!v.is_string())
        fail(key, "text", v);
    return qstr(v.get_ref<const std::string &>());
}

inline qint64 integer(const Json &v, const char *key)
{
    // Goes by how the number is stored: 3 passes, 3.0 is refused although its value is whole.
    if (!v.is_number_integer())
        fail(key, "an integer", v);
    return v.get<qint64>();
}

// A real must carry a fraction or an exponent on the wire: an integer there is a type error.
inline double real(const Json &v, const char *key)
{
    if (!v.is_number_float())
        fail(key, "a real", v);
    return v.get<double>();
}

inline double number(const Json &v, const char *key)
{
    // Takes both forms that integer and real tell apart: 5 and 5.0 each give 5.0.
    if (!v.is_number())
        fail(key, "a number", v);
    return v.get<double>();
}

inline bool boolean(const Json &v, const char *key)
{
    if (!v.is_boolean())
        fail(key, "a boolean", v);
    return v.get<bool>();
}

inline const Json &list(const Json &v, const char *key)
{
    if (!v.is_array())
        fail(key, "a list", v);
    return v;
}

inline const Json &object(const Json &v, const char *key)
{
    if (!v.is_object())
        fail(key, "an object", v);
    return v;
}

inline QString textOr(const Json &obj, const char *key, const QString &fallback)
{
    // Only an absent key gives the fallback; one that is present but null or a number still throws
    // through text.
    auto it = obj.find(key);
    return it == obj.end() ? fallback : text(*it, key);
}

} // namespace json
} // namespace tuneloft

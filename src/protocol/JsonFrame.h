#pragma once

#include "models/JsonTypes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace tuneloft {

// Deepest nesting of lists and objects a received frame may have; the frame reader refuses
// anything deeper while it parses, since deep values are walked recursively further on. An
// empty list or object one level further is let through: there is nothing in it to walk.
inline constexpr int kMaxFrameDepth = 256;

// The value as QML sees it: objects as QVariantMap, lists as QVariantList, integers as
// int (qint64/quint64 when larger), reals as double, null as a null QVariant.
QVariant toVariant(const Json &value);
QVariantList toVariantList(const Json &list);
QVariantMap toVariantMap(const Json &object);

namespace json {

// An integer that fits an int (indices, counts, page numbers).
int int32(const Json &v, const char *key);

// A real (fraction or exponent on the wire) that is finite.
double finiteReal(const Json &v, const char *key);

// Any finite number, integer or real.
double finiteNumber(const Json &v, const char *key);

// Rounds half away from zero; values outside int are a type error.
int roundToInt(double v, const char *key);

// Element i of a list; a shorter list is a type error.
const Json &at(const Json &list, size_t i, const char *key);

} // namespace json
} // namespace tuneloft

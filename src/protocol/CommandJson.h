#pragma once

// Commands written by the JSON encoder: compact, keys in insertion order, reals always with a
// fraction (12.0), text other than ASCII left as it is.
#include "protocol/CommandKey.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QVariant>

namespace tuneloft::protocol {

using OrderedJson = nlohmann::ordered_json;

OrderedJson jsonText(const QString &s);
// Lists and maps as JSON lists and objects; integers stay integers and reals reals.
OrderedJson jsonValue(const QVariant &v);
QString encode(const OrderedJson &j);
// {"<key>":<value>}
QString encodedCommand(const CommandKey &key, OrderedJson value);

} // namespace tuneloft::protocol

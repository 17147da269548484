#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tuneloft {

// One page of online video search results as the player sends it: "result" (the list of
// result maps), "hasmore", and whatever else the player adds, kept as it came.
struct YtItems
{
    std::optional<QVariantList> result; // unset when the page holds no "result" list
    bool hasmore = false;               // only the boolean true counts
    QVariantMap info;                   // the page's other keys

    static YtItems fromMap(const QVariantMap &page);
};

} // namespace tuneloft

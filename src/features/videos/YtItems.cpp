/*
 * Splits a search page map into a typed result list, a strict flag and the leftover keys.
 */
#include "features/videos/YtItems.h"

namespace tuneloft {

YtItems YtItems::fromMap(const QVariantMap &page)
{
    YtItems items;
    items.info = page;
    // take() also removes the key, so info ends up without it even when the value has the wrong
    // type and is dropped.
    const QVariant result = items.info.take(QStringLiteral("result"));
    if (result.typeId() == QMetaType::QVariantList)
        items.result = result.toList();
    const QVariant more = items.info.take(QStringLiteral("hasmore"));
    items.hasmore = more.typeId() == QMetaType::Bool && more.toBool();
    return items;
}

} // namespace tuneloft

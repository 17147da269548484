/*
 * Extends a held results page with the next one.
 */
#include "models/YtItems.h"

namespace tuneloft {

bool YtItems::appendResults(const QVariantList &more, bool hasMore)
{
    const QString resultKey = QStringLiteral("result");
    auto it = items.find(resultKey);
    // Checked before anything is written, so a refusal leaves the list and hasmore unchanged.
    if (it == items.end() || it->typeId() != QMetaType::QVariantList)
        return false;
    QVariantList joined = it->toList();
    joined.append(more);
    *it = joined;
    items.insert(QStringLiteral("hasmore"), hasMore);
    return true;
}

} // namespace tuneloft

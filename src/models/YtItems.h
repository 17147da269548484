#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// One page of online video search results, kept as the player sends it: "result" (list of
// result maps), "hasmore" and whatever else the player adds.
class YtItems
{
    Q_GADGET
    QML_VALUE_TYPE(ytItems)
    Q_PROPERTY(QVariantMap items MEMBER items)
    Q_PROPERTY(QVariantList result READ result)
    Q_PROPERTY(bool hasmore READ hasmore)
public:
    QVariantMap items{{QStringLiteral("result"), QVariantList{}}, {QStringLiteral("hasmore"), false}};

    QVariantList result() const { return items.value(QStringLiteral("result")).toList(); }
    bool hasmore() const { return isTrue(items.value(QStringLiteral("hasmore"))); }

    // The held entries followed by more; false when there is no "result" list to extend.
    bool appendResults(const QVariantList &more, bool hasMore);

    static bool isTrue(const QVariant &v) { return v.typeId() == QMetaType::Bool && v.toBool(); }

    bool operator==(const YtItems &o) const = default;
};

} // namespace tuneloft

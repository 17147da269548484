#pragma once

#include "models/VariantCompare.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The player's download queue, kept as it sends it: "isadmin" and the four entry lists
// "pending", "downloading", "downloaded", "failed".
class YtDownloadItems
{
    Q_GADGET
    QML_VALUE_TYPE(ytDownloadItems)
    Q_PROPERTY(QVariantMap items MEMBER items)
    Q_PROPERTY(bool isadmin READ isadmin)
public:
    QVariantMap items{{QStringLiteral("isadmin"), false},
                      {QStringLiteral("pending"), QVariantList{}},
                      {QStringLiteral("downloading"), QVariantList{}},
                      {QStringLiteral("downloaded"), QVariantList{}},
                      {QStringLiteral("failed"), QVariantList{}}};

    // Only the boolean true grants the admin buttons.
    bool isadmin() const { return isTrue(items.value(QStringLiteral("isadmin"))); }
    // The entries under a status key; empty when the queue lacks it.
    Q_INVOKABLE QVariantList entries(const QString &status) const { return items.value(status).toList(); }

    static bool isTrue(const QVariant &v) { return v.typeId() == QMetaType::Bool && v.toBool(); }

    bool operator==(const YtDownloadItems &o) const { return sameVariants(items, o.items); }
};

} // namespace tuneloft

#pragma once

#include <QAbstractItemModel>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Qt 6.4 declares the base of every list model to no QML module, so the tooling cannot
// resolve a model type; declaring it here, anonymously, completes the module's type info.
struct AbstractItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

} // namespace tuneloft

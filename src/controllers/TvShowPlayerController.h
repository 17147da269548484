#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Looked up by the channel browser; it carries no state of its own.
class TvShowPlayerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(TvShowPlayerController)

public:
    explicit TvShowPlayerController(QObject *parent)
        : QObject(parent)
    {
    }
};

} // namespace tuneloft

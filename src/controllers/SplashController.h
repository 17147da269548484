#pragma once

#include <QObject>

namespace tuneloft {

// Registered so that the route binding is complete; it has no behaviour.
class SplashController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace tuneloft

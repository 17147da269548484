#include "ui/AccessiblePress.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QObject>

namespace tuneloft {

namespace {

// Whether a signal already has a receiver (a QML handler counts): Press then does what it says.
class SignalPeek : public QObject
{
public:
    static bool connected(const QObject *object, const QMetaMethod &signal)
    {
        return static_cast<const SignalPeek *>(object)->isSignalConnected(signal);
    }
};

QObject *accessibleAttached(QObject *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

// Asked for every object a screen reader meets, before Qt Quick makes its interface: wires
// Press to a click on the buttons, and leaves the interface itself to Qt Quick.
QAccessibleInterface *wirePress(const QString &, QObject *object)
{
    if (!object || !object->inherits("QQuickAbstractButton") || object->property("tuneloftPressWired").toBool())
        return nullptr;
    QObject *attached = accessibleAttached(object);
    if (!attached)
        return nullptr;
    const QMetaObject *meta = attached->metaObject();
    const QMetaMethod press = meta->method(meta->indexOfSignal("pressAction()"));
    if (!press.isValid() || SignalPeek::connected(attached, press))
        return nullptr;
    object->setProperty("tuneloftPressWired", true);
    // click() ticks a checkable control as a tap does; without it, the clicked signal.
    const QMetaObject *button = object->metaObject();
    const int click = button->indexOfMethod("click()");
    QObject::connect(attached, press, object, button->method(click >= 0 ? click : button->indexOfSignal("clicked()")));
    return nullptr;
}

} // namespace

void installAccessiblePress()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&wirePress);
}

} // namespace tuneloft

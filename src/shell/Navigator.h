#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Owns the route stack ("/", "/tuneloft", "/endsession"); Main.qml mirrors it in a StackView.
// A route is on the stack at most once: going to a route that is already below the top
// unwinds to it, so however often the session ends and resumes the stack stays within the
// three routes and the screens under the top are the ones already built.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(Navigator)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(QStringList stack READ stack NOTIFY currentRouteChanged)
public:
    static constexpr const char *kSplash = "/";
    static constexpr const char *kMain = "/tuneloft";
    static constexpr const char *kEndSession = "/endsession";
    static constexpr int kRouteCount = 3;

    explicit Navigator(QObject *parent);

    QString currentRoute() const { return m_stack.isEmpty() ? QString() : m_stack.last(); }
    QStringList stack() const { return m_stack; }

    static bool isKnown(const QString &route);

    // Replaces the current route unless it already is that route.
    Q_INVOKABLE void replace(const QString &route);
    // Pushes a route unless it already is the current one.
    Q_INVOKABLE void push(const QString &route);
    Q_INVOKABLE void pop();

signals:
    // The stack property is the whole truth; a view may apply several changes at once.
    void currentRouteChanged();

private:
    // Drops everything above `route` when it is on the stack; true when it was.
    bool unwindTo(const QString &route);

    QStringList m_stack{QString::fromLatin1(kMain)};
};

} // namespace tuneloft

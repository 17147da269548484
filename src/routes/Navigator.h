#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Owns the route stack ("/", "/tuneloft", "/endsession"); Main.qml mirrors it in a StackView.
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
    void currentRouteChanged();
    // What the StackView must do: "replace", "push" or "pop", with the route now on top.
    void transition(const QString &kind, const QString &route);

private:
    QStringList m_stack{QString::fromLatin1(kMain)};
};

} // namespace tuneloft

/*
 * Keeps the stack of routes and signals when it changes. Replacing and pushing take the same path:
 * refuse an unknown route, do nothing for the current one, unwind to one lower down, and only then
 * touch the top. That order keeps a route from being on the stack twice.
 */
#include "shell/Navigator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNav, "tuneloft.navigator")

namespace tuneloft {

Navigator::Navigator(QObject *parent)
    : QObject(parent)
{
}

bool Navigator::isKnown(const QString &route)
{
    return route == QLatin1String(kSplash) || route == QLatin1String(kMain) || route == QLatin1String(kEndSession);
}

bool Navigator::unwindTo(const QString &route)
{
    const qsizetype at = m_stack.indexOf(route);
    if (at < 0)
        return false;
    // Callers rule out the current route first, as unwinding to the top would signal without a
    // change.
    m_stack.resize(at + 1);
    emit currentRouteChanged();
    return true;
}

void Navigator::replace(const QString &route)
{
    if (!isKnown(route)) {
        qCWarning(lcNav) << "unknown route" << route;
        return;
    }
    if (currentRoute() == route || unwindTo(route))
        return;
    if (m_stack.isEmpty())
        m_stack.append(route);
    else
        m_stack.last() = route;
    emit currentRouteChanged();
}

void Navigator::push(const QString &route)
{
    if (!isKnown(route)) {
        qCWarning(lcNav) << "unknown route" << route;
        return;
    }
    if (currentRoute() == route || unwindTo(route))
        return;
    m_stack.append(route);
    emit currentRouteChanged();
}

void Navigator::pop()
{
    // The last route stays, so popping never empties the stack.
    if (m_stack.size() <= 1)
        return;
    m_stack.removeLast();
    emit currentRouteChanged();
}

} // namespace tuneloft

#include "moc_Navigator.cpp"

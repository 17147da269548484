#include "storage/WatchedItems.h"

#include "storage/StoreService.h"

namespace tuneloft {

namespace {

QString normalisedPath(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

WatchedItems::WatchedItems(StoreService *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

bool WatchedItems::listed(const QStringList &paths, const QString &path)
{
    return paths.contains(normalisedPath(path));
}

bool WatchedItems::isWatched(const QString &path) const
{
    return listed(m_paths, path);
}

void WatchedItems::toggle(const QString &path)
{
    const QString p = normalisedPath(path);
    const qsizetype at = m_paths.indexOf(p);
    if (at >= 0)
        m_paths.removeAt(at);
    else
        m_paths.append(p);
    if (m_store)
        m_store->write("watchedlist", StoreService::textArray(m_paths));
    emit pathsChanged();
}

void WatchedItems::setMarker(const QString &text)
{
    if (text != m_marker) {
        m_marker = text;
        emit markerChanged();
    }
    // Written even when unchanged: a write that failed earlier gets another chance.
    if (m_store)
        m_store->write("watchedstring", utf8(text));
}

void WatchedItems::restore()
{
    if (!m_store)
        return;
    m_store->read("watchedlist", [this](const Json *stored) {
        if (!stored)
            return;
        m_paths = StoreService::texts(*stored, "watchedlist");
        emit pathsChanged();
    });
    m_store->read("watchedstring", [this](const Json *stored) {
        const QString marker = stored ? json::text(*stored, "watchedstring") : QStringLiteral("Watched");
        if (marker == m_marker)
            return;
        m_marker = marker;
        emit markerChanged();
    });
}

} // namespace tuneloft

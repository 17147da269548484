/*
 * Keeps the list of watched paths and the marker text in memory and writes each change to the
 * store. Memory changes first, so the window follows at once, and the write's callback then
 * settles the outcome. Each kind of write is numbered, which lets a callback tell whether a later
 * one has overtaken it. restore fills both values from the store; without a store, everything
 * stays in memory.
 */
#include "storage/WatchedItems.h"

#include "storage/StoreService.h"

#include <QPointer>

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
    // Only the path asked about is converted, so the entries of the list must already use '/'.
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
    emit pathsChanged();
    if (!m_store)
        return;
    const quint64 n = ++m_pathsWrite;
    m_store->writeTexts("watchedlist", m_paths, [self = QPointer(this), n, written = m_paths](const SaveResult &r) {
        if (!self)
            return;
        // Only the latest write may undo. With [a] stored, adding b and then c starts two writes:
        // if the first fails nothing moves, and if the second fails too the list goes back to [a].
        // In a read-only session the toggle stays in memory.
        if (r.ok) {
            self->m_storedPaths = written;
        } else if (n == self->m_pathsWrite && !r.readOnly && self->m_paths != self->m_storedPaths) {
            // The window shows what is stored; the notice says why the toggle did not stay.
            self->m_paths = self->m_storedPaths;
            emit self->pathsChanged();
        }
    });
}

QString WatchedItems::shownMarker() const
{
    return m_marker == defaultMarker() ? tr("Watched") : m_marker;
}

void WatchedItems::setMarker(const QString &text)
{
    if (text != m_marker) {
        m_marker = text;
        emit markerChanged();
    }
    // Written even when unchanged: a write that failed earlier gets another chance.
    if (!m_store)
        return;
    const quint64 n = ++m_markerWrite;
    m_store->write(
        "watchedstring", utf8(text),
        [self = QPointer(this), n](const SaveResult &r) {
            // An answer to an overtaken write, or one that changes nothing, emits no signal.
            if (!self || n != self->m_markerWrite || r.ok == self->m_markerSaved)
                return;
            self->m_markerSaved = r.ok;
            emit self->markerSavedChanged();
        },
        StoreService::Timing::Settled);
}

void WatchedItems::restore()
{
    if (!m_store)
        return;
    QStringList paths;
    if (m_store->contains("watchedlist") && m_store->readTexts("watchedlist", &paths)) {
        m_paths = paths;
        m_storedPaths = m_paths;
        emit pathsChanged();
    }
    m_store->read("watchedstring", [this](const Json *stored) {
        const QString marker = stored ? json::text(*stored, "watchedstring") : defaultMarker();
        if (marker == m_marker)
            return;
        m_marker = marker;
        emit markerChanged();
    });
}

} // namespace tuneloft

#include "moc_WatchedItems.cpp"

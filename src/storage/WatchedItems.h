#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class StoreService;

// The files marked as watched and the marker shown on them. A toggle is stored at once and put
// back when it could not be; the marker is stored once typing rests, and says when it is not.
class WatchedItems : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(WatchedItems)

    // Paths with '/' separators, in the order they were marked.
    Q_PROPERTY(QStringList paths READ paths NOTIFY pathsChanged)
    Q_PROPERTY(QString marker READ marker NOTIFY markerChanged)
    // The marker as shown: the untouched default in the user's language, a typed one as typed.
    Q_PROPERTY(QString shownMarker READ shownMarker NOTIFY markerChanged)
    // False after the marker's last write failed: the marker shown is not the stored one.
    Q_PROPERTY(bool markerSaved READ markerSaved NOTIFY markerSavedChanged)

public:
    explicit WatchedItems(StoreService *store, QObject *parent = nullptr);

    QStringList paths() const { return m_paths; }
    QString marker() const { return m_marker; }
    QString shownMarker() const;
    bool markerSaved() const { return m_markerSaved; }

    // Either separator matches.
    Q_INVOKABLE bool isWatched(const QString &path) const;
    // The one rule for a path in a watched list: separators do not matter. Views pass the list
    // itself, so that their bindings follow it.
    static bool listed(const QStringList &paths, const QString &path);
    Q_INVOKABLE void toggle(const QString &path);
    Q_INVOKABLE void setMarker(const QString &text);

    // Takes the stored list and marker; a value that cannot be read leaves its own as it is.
    void restore();

signals:
    void pathsChanged();
    void markerChanged();
    void markerSavedChanged();

private:
    // Stored as the English word, so a change of language does not read as a typed marker.
    static QString defaultMarker() { return QStringLiteral("Watched"); }

    StoreService *m_store;
    QStringList m_paths;
    QString m_marker = defaultMarker();
    bool m_markerSaved = true;
    // What the store holds, and the latest write of each value.
    QStringList m_storedPaths;
    quint64 m_pathsWrite = 0;
    quint64 m_markerWrite = 0;
};

} // namespace tuneloft

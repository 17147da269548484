#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class StoreService;

// The files marked as watched and the marker shown on them; every change is stored at once.
class WatchedItems : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(WatchedItems)

    // Paths with '/' separators, in the order they were marked.
    Q_PROPERTY(QStringList paths READ paths NOTIFY pathsChanged)
    Q_PROPERTY(QString marker READ marker NOTIFY markerChanged)

public:
    explicit WatchedItems(StoreService *store, QObject *parent = nullptr);

    QStringList paths() const { return m_paths; }
    QString marker() const { return m_marker; }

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

private:
    StoreService *m_store;
    QStringList m_paths;
    QString m_marker = QStringLiteral("Watched");
};

} // namespace tuneloft

#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Lets anything ask the current-playlist view to scroll; the view animates itself.
class PlaylistController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(PlaylistController)

public:
    static constexpr int kRowHeight = 70;

    explicit PlaylistController(QObject *parent);

    // Asks an attached list to bring the row to its top (offset kRowHeight × index).
    // Nothing happens while no list listens.
    Q_INVOKABLE void scrollToIndex(int index);

signals:
    void scrollRequested(int index, double offset);
};

} // namespace tuneloft

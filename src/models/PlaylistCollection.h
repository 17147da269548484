#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The player's saved playlist collections, kept as the player sends them.
class PlaylistCollection
{
    Q_GADGET
    QML_VALUE_TYPE(playlistCollection)
    Q_PROPERTY(QVariantList getplaylistcollection MEMBER getplaylistcollection)
public:
    QVariantList getplaylistcollection;

    bool operator==(const PlaylistCollection &o) const = default;
};

} // namespace tuneloft

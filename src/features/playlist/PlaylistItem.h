#pragma once

#include "models/JsonTypes.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// One entry of the player's current playlist.
class PlaylistItem
{
    Q_GADGET
    QML_VALUE_TYPE(playlistItem)
    Q_PROPERTY(qint64 fileid MEMBER fileid)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString filepath MEMBER filepath)
public:
    qint64 fileid = 0;
    QString title;
    QString filepath; // on the player's machine, "\" or "/" separated

    // A playlist entry as the player sends it; throws TypeError on a wrong-typed field.
    static PlaylistItem fromMap(const Json &entry);
    QVariantMap toMap() const;

    bool operator==(const PlaylistItem &o) const = default;
};

} // namespace tuneloft

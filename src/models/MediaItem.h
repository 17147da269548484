#pragma once

#include "models/RecordSchema.h"

#include <QString>
#include <QVariant>

namespace tuneloft {

// A library item or a favourite as the player sent it, read by field name:
// [itemId, title, duration, path, thumbnail, info (times played), favorite, videoWidth,
// videoHeight, extra]. Later fields are often left out.
class MediaItem
{
public:
    // The fields of schema(), in its order.
    enum Field { ItemId, Title, Duration, Path, Thumbnail, Info, Favorite, VideoWidth, VideoHeight, Extra };

    // A favourite's itemId is the player's full item reference; a library item's is its bare id.
    static const RecordSchema &schema();

    explicit MediaItem(const QVariant &record)
        : m_record(record)
    {
    }

    QString itemId() const { return value(ItemId).toString(); }
    QString title() const { return value(Title).toString(); }
    QString path() const { return value(Path).toString(); }
    bool favorite() const { return isFavorite(value(Favorite)); }
    // The record with its flag set to 1 or 0; a shorter record is padded with zeros.
    QVariant withFavorite(bool favorite) const;

    // The player marks a favourite with any number but 0; a missing flag is 0.
    static bool isFavorite(const QVariant &flag) { return flag.toDouble() != 0; }

private:
    QVariant value(Field f) const { return schema().field(m_record, f); }

    QVariant m_record;
};

} // namespace tuneloft

#pragma once

#include "models/RecordSchema.h"

#include <QVariant>

#include <optional>

namespace tuneloft {

// An artist of the artist page as the player sent it (a map), read by field name. The same
// artist id in another library is another artist.
class Artist
{
public:
    // The fields of schema(), in its order.
    enum Field { ArtistId, Name, Photo, LibraryId };

    static const RecordSchema &schema();

    explicit Artist(const QVariant &record)
        : m_record(record)
    {
    }

    // Unset unless the record holds an integer there.
    std::optional<qint64> artistId() const;
    std::optional<qint64> libraryId() const;
    // As sent: shown as text.
    QVariant name() const { return value(Name); }
    // Base64 picture text, or something else (0) for none.
    QVariant photo() const { return value(Photo); }

private:
    QVariant value(Field f) const { return schema().field(m_record, f); }

    QVariant m_record;
};

} // namespace tuneloft

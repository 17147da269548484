/*
 * Reads an artist's two ids through one shared, lazily built schema.
 */
#include "models/Artist.h"

#include "models/VariantNumber.h"

namespace tuneloft {

const RecordSchema &Artist::schema()
{
    // The names must stay in the order of enum Field, whose values pick the field in each lookup.
    static const RecordSchema schema{{{"artist_id"}, {"artist_name"}, {"artist_photo"}, {"libid"}},
                                     {ArtistId, LibraryId}};
    return schema;
}

std::optional<qint64> Artist::artistId() const
{
    return integerOf(value(ArtistId));
}

std::optional<qint64> Artist::libraryId() const
{
    return integerOf(value(LibraryId));
}

} // namespace tuneloft

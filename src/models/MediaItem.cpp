/*
 * Gives media records their field layout and makes changed copies of them. The layout is built
 * once and shared by all items; reads and withFavorite both go through it, so the Field values
 * must match the order of its entries.
 */
#include "models/MediaItem.h"

namespace tuneloft {

const RecordSchema &MediaItem::schema()
{
    static const RecordSchema schema{{{"itemId", 0},
                                      {"title", 1},
                                      {"duration", 2},
                                      {"path", 3},
                                      {"thumbnail", 4},
                                      {"info", 5},
                                      {"favorite", 6},
                                      {"videoWidth", 7},
                                      {"videoHeight", 8},
                                      {"extra", 9}},
                                     {ItemId}};
    return schema;
}

QVariant MediaItem::withFavorite(bool favorite) const
{
    // Returns a copy and leaves m_record alone. A list of 3 entries grows to 7: zeros at 3 to 5,
    // the flag at 6.
    return schema().withField(m_record, Favorite, favorite ? 1 : 0);
}

} // namespace tuneloft

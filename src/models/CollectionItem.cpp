/*
 * Builds, on first use, the one schema whose identity field is the location.
 */
#include "models/CollectionItem.h"

namespace tuneloft {

const RecordSchema &CollectionItem::schema()
{
    static const RecordSchema schema{{{"title", 0}, {"location", 1}}, {Location}};
    return schema;
}

} // namespace tuneloft

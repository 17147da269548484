#pragma once

#include "models/RecordSchema.h"

#include <QString>
#include <QVariant>

namespace tuneloft {

// An item of a saved playlist collection as the player sent it, [title, location], read by
// field name.
class CollectionItem
{
public:
    // The fields of schema(), in its order.
    enum Field { Title, Location };

    static const RecordSchema &schema();

    explicit CollectionItem(const QVariant &record)
        : m_record(record)
    {
    }

    QString title() const { return value(Title).toString(); }
    QString location() const { return value(Location).toString(); }

private:
    QVariant value(Field f) const { return schema().field(m_record, f); }

    QVariant m_record;
};

} // namespace tuneloft

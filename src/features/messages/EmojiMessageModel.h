#pragma once

#include "models/VariantCompare.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The player's preset emoji pictures and preset texts, as it sends them. An emoji entry is
// [id, -, base64 picture]; a message entry is [-, text].
class EmojiMessageModel
{
    Q_GADGET
    QML_VALUE_TYPE(emojiMessageModel)
    Q_PROPERTY(QVariantList emoji MEMBER emoji)
    Q_PROPERTY(QVariantList message MEMBER message)
public:
    QVariantList emoji;
    QVariantList message;

    bool operator==(const EmojiMessageModel &o) const
    {
        return sameVariants(emoji, o.emoji) && sameVariants(message, o.message);
    }
};

} // namespace tuneloft

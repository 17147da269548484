#pragma once

#include "models/VariantCompare.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The player's flying-text settings; field names follow the player's message.
class FlyingTextData
{
    Q_GADGET
    QML_VALUE_TYPE(flyingTextData)
    Q_PROPERTY(QVariantList templates MEMBER templates)
    Q_PROPERTY(bool isShow MEMBER isShow)
    Q_PROPERTY(bool random_color MEMBER random_color)
    Q_PROPERTY(bool animation MEMBER animation)
public:
    QVariantList templates; // maps of name, text, isShow
    bool isShow = false;
    bool random_color = false;
    bool animation = false;

    bool operator==(const FlyingTextData &o) const
    {
        return isShow == o.isShow && random_color == o.random_color && animation == o.animation
               && sameVariants(templates, o.templates);
    }
};

} // namespace tuneloft

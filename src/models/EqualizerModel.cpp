/*
 * Supplies the starting captions of the equalizer bands, which the model holds beside its band
 * values until other labels are assigned.
 */
#include "models/EqualizerModel.h"

namespace tuneloft {

QStringList EqualizerModel::defaultBandLabels()
{
    // There are 18 labels, one for each of the kBandCount values, so label i captions band i; keep
    // both counts equal.
    return {QStringLiteral("65Hz"),  QStringLiteral("92Hz"),   QStringLiteral("131Hz"),  QStringLiteral("185Hz"),
            QStringLiteral("262Hz"), QStringLiteral("370Hz"),  QStringLiteral("523Hz"),  QStringLiteral("740Hz"),
            QStringLiteral("1KHz"),  QStringLiteral("1.4KHz"), QStringLiteral("2KHz"),   QStringLiteral("2.9KHz"),
            QStringLiteral("4KHz"),  QStringLiteral("5.9KHz"), QStringLiteral("8.3KHz"), QStringLiteral("11KHz"),
            QStringLiteral("16KHz"), QStringLiteral("20KHz")};
}

} // namespace tuneloft

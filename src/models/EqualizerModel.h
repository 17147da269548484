#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The player's 18-band equalizer, tempo and key. Tempo and key are stored as the shown
// value + 12, so 0..24 with 12 meaning "no change".
class EqualizerModel
{
    Q_GADGET
    QML_VALUE_TYPE(equalizerModel)
    Q_PROPERTY(double tempo MEMBER tempo)
    Q_PROPERTY(double key MEMBER key)
    Q_PROPERTY(QStringList bandLabels MEMBER bandLabels)
    Q_PROPERTY(QList<double> bandValues MEMBER bandValues)
public:
    static constexpr int kBandCount = 18;
    static constexpr double kNeutral = 12.0;
    // Stands in for the bands until the player has sent its values.
    static constexpr double kPlaceholderBand = 1.1;

    static QStringList defaultBandLabels();

    double tempo = kNeutral;
    double key = kNeutral;
    QStringList bandLabels = defaultBandLabels();
    QList<double> bandValues = QList<double>(kBandCount, kPlaceholderBand);

    bool operator==(const EqualizerModel &o) const = default;
};

} // namespace tuneloft

#pragma once

#include "models/InPlaceListModel.h"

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

    // The caption of band i (from 0). A player that sends more bands than there are captions
    // gets numbered ones for the rest rather than a read past the list.
    QString bandLabel(qsizetype i) const;

    bool operator==(const EqualizerModel &o) const = default;
};

// The bands as a list for the band cards, one row per value the player sent. Updated in
// place, so a card being dragged is never rebuilt under the finger.
class EqualizerBandList : public tuneloft::InPlaceListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, NumberRole };

    using InPlaceListModel::InPlaceListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setBands(const EqualizerModel &model);

private:
    struct Band
    {
        QString label;
        double value = 0;
        bool operator==(const Band &o) const = default;
    };
    QList<Band> m_bands;
};

} // namespace tuneloft

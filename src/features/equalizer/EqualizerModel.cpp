/*
 * Supplies the band captions and presents the bands to QML as list rows. setBands() joins each
 * value with its caption and passes the new rows to the in-place update, and data() serves them by
 * role. The values decide how many rows there are, so captions and values may differ in length.
 */
#include "features/equalizer/EqualizerModel.h"

#include <QCoreApplication>
#include <QLocale>

namespace tuneloft {

QStringList EqualizerModel::defaultBandLabels()
{
    // The size is fixed by kBandCount: with fewer numbers than that, the remaining entries would
    // be 0 and read "0 Hz".
    static constexpr double kHertz[kBandCount] = {65,   92,   131,  185,  262,  370,  523,   740,   1000,
                                                  1400, 2000, 2900, 4000, 5900, 8300, 11000, 16000, 20000};
    // Written as the locale writes numbers ("1,4 kHz" in German), with SI's units.
    const QLocale locale;
    QStringList labels;
    labels.reserve(kBandCount);
    for (const double hz : kHertz) {
        // 1000 already counts as kHz and is divided down to 1, while 740 stays in Hz.
        labels << (hz < 1000 ? QCoreApplication::translate("EqualizerModel", "%1 Hz").arg(locale.toString(hz))
                             : QCoreApplication::translate("EqualizerModel", "%1 kHz").arg(locale.toString(hz / 1000)));
    }
    return labels;
}

QString EqualizerModel::bandLabel(qsizetype i) const
{
    if (i >= 0 && i < bandLabels.size())
        return bandLabels.at(i);
    // Numbers shown to the user start at 1, so index 18 reads "Band 19".
    return QCoreApplication::translate("EqualizerModel", "Band %1").arg(i + 1);
}

int EqualizerBandList::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_bands.size());
}

QVariant EqualizerBandList::data(const QModelIndex &index, int role) const
{
    // Turns away rows outside the list, so at() below is reached only with a valid position.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Band &band = m_bands.at(index.row());
    switch (role) {
    case LabelRole:
        return band.label;
    case ValueRole:
        return band.value;
    case NumberRole:
        return index.row() + 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> EqualizerBandList::roleNames() const
{
    return {{LabelRole, "label"}, {ValueRole, "value"}, {NumberRole, "number"}};
}

void EqualizerBandList::setBands(const EqualizerModel &model)
{
    QList<Band> next;
    next.reserve(model.bandValues.size());
    for (qsizetype i = 0; i < model.bandValues.size(); ++i)
        next.append({model.bandLabel(i), model.bandValues.at(i)});
    // A band is its position: rows pair by place, and only a moved value redraws.
    replaceRows(
        m_bands, next, [](const Band &, const Band &) { return false; },
        [](const Band &a, const Band &b) {
            // The number role is not compared, since data() derives it from the row's position.
            QList<int> roles;
            if (a.label != b.label)
                roles << LabelRole;
            if (a.value != b.value)
                roles << ValueRole;
            return roles;
        });
}

} // namespace tuneloft

#include "moc_EqualizerModel.cpp"

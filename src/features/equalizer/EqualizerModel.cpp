#include "features/equalizer/EqualizerModel.h"

#include <QCoreApplication>

namespace tuneloft {

QStringList EqualizerModel::defaultBandLabels()
{
    return {QStringLiteral("65Hz"),  QStringLiteral("92Hz"),   QStringLiteral("131Hz"),  QStringLiteral("185Hz"),
            QStringLiteral("262Hz"), QStringLiteral("370Hz"),  QStringLiteral("523Hz"),  QStringLiteral("740Hz"),
            QStringLiteral("1KHz"),  QStringLiteral("1.4KHz"), QStringLiteral("2KHz"),   QStringLiteral("2.9KHz"),
            QStringLiteral("4KHz"),  QStringLiteral("5.9KHz"), QStringLiteral("8.3KHz"), QStringLiteral("11KHz"),
            QStringLiteral("16KHz"), QStringLiteral("20KHz")};
}

QString EqualizerModel::bandLabel(qsizetype i) const
{
    if (i >= 0 && i < bandLabels.size())
        return bandLabels.at(i);
    return QCoreApplication::translate("EqualizerModel", "Band %1").arg(i + 1);
}

int EqualizerBandList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_bands.size());
}

QVariant EqualizerBandList::data(const QModelIndex &index, int role) const
{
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

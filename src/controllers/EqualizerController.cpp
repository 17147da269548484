/*
 * Keeps one equalizer model that full reports replace and slider moves edit field by field. Every
 * real change goes out through the same signal, and equal values are dropped.
 */
#include "controllers/EqualizerController.h"

namespace tuneloft {

EqualizerController::EqualizerController(QObject *parent)
    : QObject(parent)
{
}

void EqualizerController::setModel(const EqualizerModel &model)
{
    if (model == m_model)
        return;
    m_model = model;
    emit modelChanged();
}

void EqualizerController::setBandValue(int band, double value)
{
    // The range test must come first, because at() requires a valid index. With 10 bands, only 0
    // to 9 pass.
    if (band < 0 || band >= m_model.bandValues.size() || m_model.bandValues.at(band) == value)
        return;
    m_model.bandValues[band] = value;
    emit modelChanged();
}

void EqualizerController::setTempo(double stored)
{
    if (stored == m_model.tempo)
        return;
    m_model.tempo = stored;
    emit modelChanged();
}

void EqualizerController::setKey(double stored)
{
    if (stored == m_model.key)
        return;
    m_model.key = stored;
    emit modelChanged();
}

QString EqualizerController::set_pitch_key_label(int n) const
{
    // QString::number() writes no plus sign, so signs are added by hand: 20 gives 20 - 12 = 8,
    // shown as "+8".
    constexpr int neutral = int(EqualizerModel::kNeutral);
    if (n > neutral)
        return QLatin1Char('+') + QString::number(n - neutral);
    if (n == neutral)
        return QStringLiteral("0");
    return QLatin1Char('-') + QString::number(neutral - n);
}

} // namespace tuneloft

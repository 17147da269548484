#include "features/equalizer/EqualizerController.h"

#include "connection/WebsocketController.h"
#include "features/equalizer/EqualizerCommands.h"

#include <algorithm>
#include <cmath>

namespace tuneloft {

namespace {

// Half away from zero, and safe for values far outside the sliders' range.
int rounded(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(std::round(value), -1e6, 1e6));
}

} // namespace

EqualizerController::EqualizerController(QObject *parent)
    : QObject(parent)
{
    m_bands.setBands(m_model);
}

void EqualizerController::changed()
{
    m_bands.setBands(m_model);
    emit modelChanged();
}

void EqualizerController::setModel(const EqualizerModel &model)
{
    if (model == m_model)
        return;
    m_model = model;
    changed();
}

void EqualizerController::setBandValue(int band, double value)
{
    if (band < 0 || band >= m_model.bandValues.size() || m_model.bandValues.at(band) == value)
        return;
    m_model.bandValues[band] = value;
    changed();
}

void EqualizerController::setTempo(double stored)
{
    if (stored == m_model.tempo)
        return;
    m_model.tempo = stored;
    changed();
}

void EqualizerController::setKey(double stored)
{
    if (stored == m_model.key)
        return;
    m_model.key = stored;
    changed();
}

bool EqualizerController::sendValues()
{
    return WebsocketController::sendToPlayer(protocol::setEq(m_model.bandValues, m_model.tempo, m_model.key));
}

bool EqualizerController::reset()
{
    return WebsocketController::sendToPlayer(protocol::setEqReset());
}

bool EqualizerController::karaoke()
{
    return WebsocketController::sendToPlayer(protocol::setEqKaraoke());
}

QString EqualizerController::set_pitch_key_label(int n) const
{
    constexpr int neutral = int(EqualizerModel::kNeutral);
    if (n > neutral)
        return QLatin1Char('+') + QString::number(n - neutral);
    if (n == neutral)
        return QStringLiteral("0");
    return QLatin1Char('-') + QString::number(neutral - n);
}

QString EqualizerController::pitchKeyText(double stored) const
{
    return set_pitch_key_label(rounded(stored));
}

QString EqualizerController::decibelText(double value) const
{
    return QString::number(rounded(value)) + QStringLiteral("dB");
}

} // namespace tuneloft

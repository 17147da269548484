/*
 * Keeps the equalizer's current values and mirrors the bands into a list model for the screen. The
 * setters compare, store and then go through changed(), so an unchanged value raises no signal.
 * Storing and sending are separate steps: a moved value stays local until sendValues() passes the
 * whole model to the send function.
 */
#include "features/equalizer/EqualizerController.h"

#include "connection/SendCommand.h"
#include "features/equalizer/EqualizerCommands.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tuneloft {

namespace {

// Half away from zero, and safe for values far outside the sliders' range.
int rounded(double value)
{
    // A NaN cannot be clamped meaningfully and casting it to int is undefined, so it ends here as
    // 0, as do the infinities.
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(std::round(value), -1e6, 1e6));
}

} // namespace

EqualizerController::EqualizerController(SendCommand send, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
{
    m_bands.setBands(m_model);
}

void EqualizerController::changed()
{
    // The list is refreshed first, so a handler of the signal finds bands and model in agreement.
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
    return m_send(protocol::setEq(m_model.bandValues, m_model.tempo, m_model.key));
}

bool EqualizerController::reset()
{
    return m_send(protocol::setEqReset());
}

bool EqualizerController::karaoke()
{
    return m_send(protocol::setEqKaraoke());
}

QString EqualizerController::signedStepText(int stored)
{
    constexpr int neutral = int(EqualizerModel::kNeutral);
    if (stored > neutral)
        return QLatin1Char('+') + QString::number(stored - neutral);
    if (stored == neutral)
        return QStringLiteral("0");
    // The difference is taken the other way round and the sign written by hand: 5 gives 12 - 5 =
    // 7, then "-7".
    return QLatin1Char('-') + QString::number(neutral - stored);
}

QString EqualizerController::pitchKeyText(double stored) const
{
    return signedStepText(rounded(stored));
}

QString EqualizerController::decibelText(double value) const
{
    // Passing through int also drops a negative zero, so -0.4 reads "0 dB".
    return tr("%1 dB").arg(QLocale().toString(rounded(value)));
}

} // namespace tuneloft

#include "moc_EqualizerController.cpp"

#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/equalizer/EqualizerModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Holds the equalizer values: the player's last report, overlaid by the user's drags.
class EqualizerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(EqualizerController)

    Q_PROPERTY(tuneloft::EqualizerModel model READ model NOTIFY modelChanged)
    Q_PROPERTY(tuneloft::EqualizerBandList *bands READ bands CONSTANT)
    Q_PROPERTY(double tempo READ tempo NOTIFY modelChanged)
    Q_PROPERTY(double key READ key NOTIFY modelChanged)

public:
    EqualizerController(SendCommand send, QObject *parent);

    EqualizerModel model() const { return m_model; }
    // The player's report, all fields at once.
    void setModel(const EqualizerModel &model);

    EqualizerBandList *bands() { return &m_bands; }
    double tempo() const { return m_model.tempo; }
    double key() const { return m_model.key; }

    // Slider moves. Tempo and key take the stored form (shown value + 12).
    Q_INVOKABLE void setBandValue(int band, double value);
    Q_INVOKABLE void setTempo(double stored);
    Q_INVOKABLE void setKey(double stored);

    // Sends every value at once, as the player takes them; called when a slider is let go.
    Q_INVOKABLE bool sendValues();
    // Ask the player for its default or karaoke settings; nothing changes here until it
    // reports the new values.
    Q_INVOKABLE bool reset();
    Q_INVOKABLE bool karaoke();

    // The shown text of a stored tempo or key, rounded half away from zero first: "+3" for 15,
    // "0" for 12, "-7" for 5.
    Q_INVOKABLE QString pitchKeyText(double stored) const;
    // A band's readout: 7.4 reads "7 dB", the number as the locale writes it.
    Q_INVOKABLE QString decibelText(double value) const;

signals:
    void modelChanged();

private:
    static QString signedStepText(int stored);
    void changed();

    SendCommand m_send;
    EqualizerModel m_model;
    EqualizerBandList m_bands;
};

} // namespace tuneloft

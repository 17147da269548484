#pragma once

#include "core/Registry.h"
#include "models/EqualizerModel.h"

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

public:
    explicit EqualizerController(QObject *parent);

    EqualizerModel model() const { return m_model; }
    // The player's report, all fields at once.
    void setModel(const EqualizerModel &model);
    Q_INVOKABLE void refreshModel() { emit modelChanged(); }

    // Slider moves. Tempo and key take the stored form (shown value + 12).
    Q_INVOKABLE void setBandValue(int band, double value);
    Q_INVOKABLE void setTempo(double stored);
    Q_INVOKABLE void setKey(double stored);

    // The shown text of a stored tempo or key n (0..24): "+3" for 15, "0" for 12, "-7" for 5.
    Q_INVOKABLE QString set_pitch_key_label(int n) const;

signals:
    void modelChanged();

private:
    EqualizerModel m_model;
};

} // namespace tuneloft

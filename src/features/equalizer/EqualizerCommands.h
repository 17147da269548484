#pragma once

// The equalizer's commands, written by the JSON encoder.
#include <QList>
#include <QString>

namespace tuneloft::protocol {

// {"seteq":[[bands...],tempo,key]}, every number written as a real.
QString setEq(const QList<double> &bands, double tempo, double key);
QString setEqReset();
QString setEqKaraoke();

} // namespace tuneloft::protocol

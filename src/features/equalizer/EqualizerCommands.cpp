/*
 * Builds the equalizer's command texts, which share the key "seteq": its value is either the array
 * of settings or a single word.
 */
#include "features/equalizer/EqualizerCommands.h"

#include "protocol/CommandJson.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kSetEq("seteq");
const CommandKey kReset("seteqreset");
const CommandKey kKaraoke("seteqkaraoke");

} // namespace

QString setEq(const QList<double> &bands, double tempo, double key)
{
    OrderedJson values = OrderedJson::array();
    for (double b : bands)
        values.push_back(b);
    return encodedCommand(kSetEq, OrderedJson::array({std::move(values), tempo, key}));
}

QString setEqReset()
{
    // The word travels as the value of "seteq", not as a key of its own.
    return encodedCommand(kSetEq, kReset.word());
}

QString setEqKaraoke()
{
    return encodedCommand(kSetEq, kKaraoke.word());
}

} // namespace tuneloft::protocol

/*
 * Builds the texts of the player commands. A Transport value indexes the word table directly, so
 * the enum and the table must keep the same order and length. A command given as text is checked
 * before it is placed in the same frame.
 */
#include "features/remote/TransportCommands.h"

#include "protocol/CommandText.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kSend("send");
const CommandKey kAudioTrack("atrack");
const CommandKey kPowerOff("poweroff");

// In the order of Transport.
const CommandKey kTransportWords[kTransportCount] = {
    CommandKey("play"),          CommandKey("stop"),     CommandKey("prev"),
    CommandKey("nxt"),           CommandKey("fb"),       CommandKey("ff"),
    CommandKey("vol_minus"),     CommandKey("vol_plus"), CommandKey("mute"),
    CommandKey("achl"),          CommandKey("achs"),     CommandKey("achr"),
    CommandKey("vratio"),        CommandKey("toggleqr"), CommandKey("v_ctrlbar"),
    CommandKey("v_playlist"),    CommandKey("nextinfo"), CommandKey("sing"),
    CommandKey("shuffle"),       CommandKey("repeat"),   CommandKey("saveplaylist"),
    CommandKey("clearplaylist"),
};

// A template, so that table keys and checked text share one frame: Transport::Next gives
// {'send':{'cmd':'nxt'}}.
template <class Word>
QString send(const Word &cmd)
{
    return singleQuoted()("{'")(kSend)("':{'cmd':'")(cmd)("'}}");
}

} // namespace

QLatin1String transportWord(Transport t)
{
    const int i = int(t);
    return i >= 0 && i < kTransportCount ? kTransportWords[i].text() : QLatin1String();
}

QString transport(Transport t)
{
    // An integer cast to Transport can lie outside the table; it yields a null text instead of a
    // read past the end.
    const int i = int(t);
    return i >= 0 && i < kTransportCount ? send(kTransportWords[i]) : QString();
}

QString transport(QStringView cmd)
{
    return isCommandName(cmd) ? send(cmd) : QString();
}

QString audioTrack(int n)
{
    // The number is written as given, between quotes: 2 ends in 'opt':'2'.
    return singleQuoted()("{'")(kSend)("':{'cmd':'")(kAudioTrack)("', 'opt':'")(n)("'}}");
}

QString powerOff(const QString &adminKey)
{
    return keyedTight(kPowerOff, adminKey);
}

} // namespace tuneloft::protocol

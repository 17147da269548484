#pragma once

// The remote control's commands: the player's own buttons, audio tracks and power off. Texts
// follow the rules of protocol/CommandText.h (a null text is a refused command).
#include <QString>
#include <QStringView>

namespace tuneloft::protocol {

// The player's own buttons, each sent as {'send':{'cmd':'<word>'}}.
enum class Transport {
    Play,             // play
    Stop,             // stop
    Previous,         // prev
    Next,             // nxt
    StepBackward,     // fb
    StepForward,      // ff
    VolumeDown,       // vol_minus
    VolumeUp,         // vol_plus
    Mute,             // mute
    LeftChannel,      // achl
    Stereo,           // achs
    RightChannel,     // achr
    Ratio,            // vratio
    ToggleQr,         // toggleqr
    OnScreenControls, // v_ctrlbar
    PlayerPlaylist,   // v_playlist
    NextInfo,         // nextinfo
    Sing,             // sing
    Shuffle,          // shuffle
    Repeat,           // repeat
    SavePlaylist,     // saveplaylist
    ClearPlaylist,    // clearplaylist
};
inline constexpr int kTransportCount = int(Transport::ClearPlaylist) + 1;
QLatin1String transportWord(Transport t);
QString transport(Transport t);
// {'send':{'cmd':'<cmd>'}} for a declared command word; null for any other.
QString transport(QStringView cmd);
// {'send':{'cmd':'atrack', 'opt':'<n>'}}, n counted from 1.
QString audioTrack(int n);
QString powerOff(const QString &adminKey);

} // namespace tuneloft::protocol

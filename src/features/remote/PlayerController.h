#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class AppSettings;

// What the user asks the player to do with its own controls. Screens name an action; the
// command text is made here and sent through the connection. Every intent returns whether
// its command went out.
class PlayerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(PlayerController)

public:
    enum Action {
        Play,
        Stop,
        Previous,
        Next,
        StepBackward,
        StepForward,
        VolumeDown,
        VolumeUp,
        Mute,
        LeftChannel,
        Stereo,
        RightChannel,
        Ratio,
        ToggleQr,
        OnScreenControls,
        PlayerPlaylist,
        NextInfo,
        Sing,
        Shuffle,
        Repeat,
        SavePlaylist,
        ClearPlaylist,
        Replay, // stop, then play
    };
    Q_ENUM(Action)

    PlayerController(SendCommand send, AppSettings *settings, QObject *parent);

    // The command texts of an action, in sending order.
    static QStringList commandTexts(Action action);

    Q_INVOKABLE bool transport(tuneloft::PlayerController::Action action);
    // Tracks are counted from 1.
    Q_INVOKABLE bool audioTrack(int track);
    // Sends the stored admin key whether or not the user is an admin: the player decides.
    Q_INVOKABLE bool powerOff();

private:
    SendCommand m_send;
    AppSettings *m_settings = nullptr;
};

} // namespace tuneloft

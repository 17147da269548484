#include "features/remote/PlayerController.h"

#include "connection/WebsocketController.h"
#include "features/remote/TransportCommands.h"
#include "storage/AppSettings.h"

namespace tuneloft {

PlayerController::PlayerController(QObject *parent)
    : QObject(parent)
{
}

QStringList PlayerController::commandTexts(Action action)
{
    using protocol::Transport;
    if (action == Replay)
        return {protocol::transport(Transport::Stop), protocol::transport(Transport::Play)};
    // The actions before Replay are the player's buttons, in the same order.
    static_assert(int(Replay) == protocol::kTransportCount);
    if (action < 0 || action >= Replay)
        return {};
    return {protocol::transport(Transport(int(action)))};
}

bool PlayerController::transport(Action action)
{
    const QStringList texts = commandTexts(action);
    bool sent = !texts.isEmpty();
    for (const QString &text : texts)
        sent = WebsocketController::sendToPlayer(text) && sent;
    return sent;
}

bool PlayerController::audioTrack(int track)
{
    return WebsocketController::sendToPlayer(protocol::audioTrack(track));
}

bool PlayerController::powerOff()
{
    auto *settings = Registry::instance().find<AppSettings>();
    return WebsocketController::sendToPlayer(protocol::powerOff(settings ? settings->settings().adminkey : QString()));
}

} // namespace tuneloft

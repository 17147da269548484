/*
 * Translates user actions into protocol command texts and passes them to the send function given
 * at construction, reporting whether they went out.
 */
#include "features/remote/PlayerController.h"

#include "connection/SendCommand.h"
#include "features/remote/TransportCommands.h"
#include "storage/AppSettings.h"

namespace tuneloft {

PlayerController::PlayerController(SendCommand send, AppSettings *settings, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_settings(settings)
{
}

QStringList PlayerController::commandTexts(Action action)
{
    using protocol::Transport;
    if (action == Replay)
        return {protocol::transport(Transport::Stop), protocol::transport(Transport::Play)};
    // The actions before Replay are the player's buttons, in the same order.
    static_assert(int(Replay) == protocol::kTransportCount);
    // Guards the cast below against numbers outside the enum; the empty list makes transport
    // return false.
    if (action < 0 || action >= Replay)
        return {};
    return {protocol::transport(Transport(int(action)))};
}

bool PlayerController::transport(Action action)
{
    const QStringList texts = commandTexts(action);
    bool sent = !texts.isEmpty();
    // m_send stands left of the && so that it runs for each text: if Stop fails in a Replay, Play
    // is still sent, and the result stays false.
    for (const QString &text : texts)
        sent = m_send(text) && sent;
    return sent;
}

bool PlayerController::audioTrack(int track)
{
    return m_send(protocol::audioTrack(track));
}

bool PlayerController::powerOff()
{
    return m_send(protocol::powerOff(m_settings ? m_settings->settings().adminkey : QString()));
}

} // namespace tuneloft

#include "moc_PlayerController.cpp"

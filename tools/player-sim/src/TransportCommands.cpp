/*
 * Maps each transport command name to one call on the shared player state. Paired buttons share a
 * branch that picks the sign or direction, and the channel commands pass on their last letter, so
 * "achl" sets "l". An unknown name returns false and leaves the player alone.
 */
#include "TransportCommands.h"

#include <QLoggingCategory>

#include <set>

namespace tuneloft::sim {

Q_LOGGING_CATEGORY(lcTransport, "tuneloft.sim.transport")

bool TransportCommands::handle(const Command &c, Peer &)
{
    const std::string &n = c.name;
    if (n == "play")
        m_player.togglePlay();
    else if (n == "stop")
        m_player.stop();
    else if (n == "prev" || n == "nxt")
        m_player.skip(n == "nxt" ? 1 : -1);
    else if (n == "fb" || n == "ff")
        m_player.seekBy(n == "ff" ? 10.0 : -10.0);
    else if (n == "vol_minus" || n == "vol_plus")
        m_player.changeVolume(n == "vol_plus" ? 1 : -1);
    else if (n == "mute")
        m_player.toggleMute();
    else if (n == "atrack") {
        // The track number arrives quoted ('opt':'2'), but a bare number is read as well.
        const Json opt = c.value.is_object() ? c.value.value("opt", Json()) : Json();
        // Track 0 is selected when "opt" is missing or is neither an integer nor a string. Text
        // without leading digits also gives 0, since atoi reports no error.
        int track = 0;
        if (opt.is_number_integer())
            track = opt.get<int>();
        else if (opt.is_string())
            track = std::atoi(opt.get<std::string>().c_str());
        m_player.selectTrack(track);
    } else if (n == "achl" || n == "achs" || n == "achr")
        m_player.setChannel(n.substr(3));
    else if (n == "vratio")
        m_player.toggleRatio();
    else if (static const std::set<std::string> onScreen = {"toggleqr", "v_ctrlbar", "v_playlist", "nextinfo", "sing"};
             onScreen.count(n))
        qCInfo(lcTransport) << "on-screen action" << n.c_str(); // only the player's own screen changes
    else
        return false;
    // The on-screen names end here too, so they count as handled although they are only logged.
    return true;
}

} // namespace tuneloft::sim

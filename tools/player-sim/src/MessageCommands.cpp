/*
 * Sends the emoji list on request; a message or emoji for the screen is only recorded and logged,
 * and gets no reply.
 */
#include "MessageCommands.h"

#include <QLoggingCategory>

namespace tuneloft::sim {

Q_LOGGING_CATEGORY(lcMessages, "tuneloft.sim.messages")

bool MessageCommands::handle(const Command &c, Peer &peer)
{
    if (c.name == "getemojimsg") {
        peer.send(Json{{"getemojimsg", m_data.emojiMessages()}});
    } else if (c.name == "cmdsendmessage" || c.name == "cmdemojiid") {
        const bool emoji = c.name == "cmdemojiid";
        // The key tells readers of shown() which kind the entry is.
        m_shown.push_back(Json{{emoji ? "emoji" : "message", c.valueText()}});
        qCInfo(lcMessages) << (emoji ? "showing emoji" : "showing message") << c.valueText().c_str();
    } else {
        return false;
    }
    return true;
}

} // namespace tuneloft::sim

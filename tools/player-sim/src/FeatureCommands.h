/*
 * Answers two queries, each under its own command name: the switches are constants here, while the
 * keyboards come from the demo data. Any other name returns false with nothing sent.
 */
#pragma once

#include "CommandHandler.h"
#include "DemoData.h"

namespace tuneloft::sim {

// The feature switches (all on) and the keyboard layouts.
class FeatureCommands : public CommandHandler
{
public:
    explicit FeatureCommands(const DemoData &data)
        : m_data(data)
    {
    }
    bool handle(const Command &command, Peer &peer) override
    {
        if (command.name == "gas")
            peer.send(Json{{"gas", Json{{"tv", true},
                                        {"ar", true},
                                        {"cs", true},
                                        {"fs", true},
                                        {"ns", true},
                                        {"ts", true},
                                        {"ms", true}}}});
        else if (command.name == "kb")
            peer.send(Json{{"kb", m_data.keyboards()}});
        else
            return false;
        return true;
    }

private:
    // A reference, not a copy: the DemoData object has to outlive this handler.
    const DemoData &m_data;
};

} // namespace tuneloft::sim

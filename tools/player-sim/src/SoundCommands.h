#pragma once

#include "Broadcast.h"
#include "CommandHandler.h"

#include <array>

namespace tuneloft::sim {

// The 18-band equalizer with tempo and key; every change is sent back to all remotes.
class SoundCommands : public CommandHandler
{
public:
    explicit SoundCommands(Broadcast &out);
    bool handle(const Command &command, Peer &peer) override;

    Json equalizerMessage() const;

private:
    void apply(const Json &value);

    Broadcast &m_out;
    std::array<double, 18> m_bands{};
    double m_tempo = 12.0;
    double m_key = 12.0;
};

} // namespace tuneloft::sim

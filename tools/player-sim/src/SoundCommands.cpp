/*
 * Keeps the equalizer bands, tempo and key, and answers the two commands that read and change
 * them. A read goes back to the asking peer alone, while an accepted change is broadcast, both in
 * the same message format.
 */
#include "SoundCommands.h"

namespace tuneloft::sim {

namespace {
constexpr std::array<double, 18> kFlat = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
// Voice range pulled down, so a singer stands out over the track.
constexpr std::array<double, 18> kKaraoke = {12, 12, 11, 10, 8, 6, 5, 5, 6, 7, 8, 9, 10, 11, 11, 12, 12, 12};
} // namespace

SoundCommands::SoundCommands(Broadcast &out)
    : m_out(out)
{
    m_bands = {11, 11, 10.5, 10, 10, 9.5, 9, 9, 10, 10, 10.5, 11, 11, 11.5, 12, 12, 11, 10};
}

Json SoundCommands::equalizerMessage() const
{
    Json bands = Json::array();
    for (double b : m_bands)
        bands.push_back(b);
    return Json{{"geteq", Json::array({bands, m_tempo, m_key})}};
}

bool SoundCommands::handle(const Command &c, Peer &peer)
{
    if (c.name == "geteq")
        peer.send(equalizerMessage());
    else if (c.name == "seteq")
        apply(c.value);
    else
        return false;
    return true;
}

void SoundCommands::apply(const Json &v)
{
    // Comparing JSON with a string is simply false for an array, so slider values fall through to
    // the last branch.
    if (v == "seteqreset") {
        m_bands = kFlat;
        m_tempo = m_key = 12.0;
    } else if (v == "seteqkaraoke") {
        // This preset leaves the tempo as it was.
        m_bands = kKaraoke;
        m_key = 10.0;
    } else {
        // Everything is checked before the first write, so a rejected message changes nothing and
        // broadcasts nothing.
        if (!v.is_array() || v.size() != 3 || !v[0].is_array() || v[0].size() != m_bands.size() || !v[1].is_number()
            || !v[2].is_number())
            return;
        for (const Json &b : v[0])
            if (!b.is_number())
                return;
        // Out-of-range values are clamped, not refused: a band of 25 is stored as 20.
        for (size_t i = 0; i < m_bands.size(); ++i)
            m_bands[i] = std::clamp(v[0][i].get<double>(), 0.0, 20.0);
        m_tempo = std::clamp(v[1].get<double>(), 0.0, 24.0);
        m_key = std::clamp(v[2].get<double>(), 0.0, 24.0);
    }
    m_out.toAll(equalizerMessage());
}

} // namespace tuneloft::sim

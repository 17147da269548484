/*
 * Simulates a player: a playlist, a position that a timer advances, and settings such as volume
 * and repeat. Changes are made first and then broadcast through m_out, so the messages carry the
 * new state; greet brings a single peer up to date instead. Starting an item goes through
 * startItem, whether a command asks for it or tick reaches the end of the previous one. Methods
 * that alter the playlist keep m_current a valid index, or 0 for an empty list, since other
 * methods index m_entries with it directly.
 */
#include "PlayerState.h"

#include <algorithm>

namespace tuneloft::sim {

namespace {
constexpr double kStepSeconds = 10.0;
constexpr int kVolumeStep = 5;
} // namespace

PlayerState::PlayerState(Broadcast &out, int tickMs, quint32 seed, QObject *parent)
    : QObject(parent)
    , m_out(out)
    , m_rng(seed)
{
    // The clock is only set up here and starts with the first item. tickMs is the real time per
    // simulated second, so 100 plays ten times as fast.
    m_clock.setInterval(tickMs);
    connect(&m_clock, &QTimer::timeout, this, &PlayerState::tick);
}

Json PlayerState::playlistMessage() const
{
    Json items = Json::array();
    for (const PlaylistEntry &e : m_entries)
        items.push_back(Json{{"fileid", e.fileid}, {"filepath", e.filepath}, {"title", e.title}});
    return Json{{"getplaylistitems", Json{{"currentIndex", m_current}, {"items", items}}}};
}

Json PlayerState::snapshot() const
{
    return Json{{"playstate", m_playState},  {"position", m_position},
                {"currentIndex", m_current}, {"items", m_entries.size()},
                {"volume", m_volume},        {"mute", m_mute},
                {"repeat", m_repeat},        {"channel", m_channel},
                {"track", m_track},          {"originalratio", m_originalRatio}};
}

// Needs a non-empty playlist. Json is an ordered type, so the keys go out in the order written
// here.
Json PlayerState::itemStart() const
{
    // Duration before position: the remote resets its progress on a new duration.
    return Json{{"playstatechanged", m_playState},
                {"durationchanged", m_entries[size_t(m_current)].duration},
                {"positionchanged", m_position}};
}

void PlayerState::greet(Peer &peer) const
{
    const int tracks = m_entries.empty() ? 1 : m_entries[size_t(m_current)].audioTracks;
    peer.send(Json{{"audiotracks", tracks},
                   {"cuvol", m_volume},
                   {"cumute", m_mute},
                   {"curepeat", m_repeat},
                   {"cuch", m_channel},
                   {"cuat", m_track},
                   {"cuoriratio", m_originalRatio},
                   {"currentIndex", m_current}});
    // A stopped player must not send a position, which would switch the remote to "play".
    if (m_playState == "stop" || m_entries.empty())
        return;
    peer.send(itemStart());
    // A position sets the remote to "play"; a paused player says so afterwards.
    if (m_playState == "pause")
        peer.send(Json{{"playstatechanged", "pause"}});
}

void PlayerState::startItem(int index)
{
    if (m_entries.empty())
        return;
    m_current = std::clamp(index, 0, int(m_entries.size()) - 1);
    m_position = 0;
    m_playState = "play";
    m_track = 1;
    m_out.toAll(Json{
        {"currentIndex", m_current}, {"audiotracks", m_entries[size_t(m_current)].audioTracks}, {"cuat", m_track}});
    m_out.toAll(itemStart());
    m_clock.start();
}

void PlayerState::togglePlay()
{
    if (m_entries.empty())
        return;
    if (m_playState == "play") {
        m_playState = "pause";
        m_clock.stop();
        m_out.toAll(Json{{"playstatechanged", "pause"}});
    } else if (m_playState == "pause") {
        m_playState = "play";
        m_clock.start();
        m_out.toAll(Json{{"playstatechanged", "play"}, {"positionchanged", m_position}});
    } else {
        // From "stop" the current item starts again at 0, since stop keeps m_current.
        startItem(m_current);
    }
}

void PlayerState::stop()
{
    m_clock.stop();
    m_position = 0;
    m_playState = "stop";
    m_out.toAll(Json{{"playstatechanged", "stop"}});
}

void PlayerState::skip(int step)
{
    if (m_entries.empty())
        return;
    const int n = int(m_entries.size());
    // The second modulo handles steps below 0: with 5 entries, -1 from index 0 gives -1, then 4.
    // It wraps whatever the repeat mode and starts playback even when stopped or paused.
    startItem(((m_current + step) % n + n) % n);
}

void PlayerState::seekBy(double seconds)
{
    if (m_playState == "stop" || m_entries.empty())
        return;
    // Reaching the duration does not end the item here; the next tick does, if playing.
    m_position = std::clamp(m_position + seconds, 0.0, m_entries[size_t(m_current)].duration);
    m_out.toAll(Json{{"positionchanged", m_position}});
    if (m_playState == "pause")
        m_out.toAll(Json{{"playstatechanged", "pause"}});
}

void PlayerState::changeVolume(int delta)
{
    // A delta of 1 is 5 points; 98 plus one step gives 100.
    m_volume = std::clamp(m_volume + delta * kVolumeStep, 0, 100);
    m_out.toAll(Json{{"cuvol", m_volume}});
}

void PlayerState::toggleMute()
{
    m_mute = !m_mute;
    m_out.toAll(Json{{"cumute", m_mute}});
}

void PlayerState::selectTrack(int track)
{
    const int tracks = m_entries.empty() ? 1 : m_entries[size_t(m_current)].audioTracks;
    if (track < 1 || track > tracks)
        return;
    m_track = track;
    m_out.toAll(Json{{"cuat", m_track}});
}

void PlayerState::setChannel(const std::string &channel)
{
    m_channel = channel;
    m_out.toAll(Json{{"cuch", m_channel}});
}

void PlayerState::toggleRatio()
{
    m_originalRatio = !m_originalRatio;
    m_out.toAll(Json{{"cuoriratio", m_originalRatio}});
}

void PlayerState::cycleRepeat()
{
    m_repeat = m_repeat == "None" ? "All" : m_repeat == "All" ? "One" : "None";
    m_out.toAll(Json{{"curepeat", m_repeat}});
}

void PlayerState::tick()
{
    if (m_playState != "play" || m_entries.empty())
        return;
    // One second per tick, whatever the interval. At a duration of 3, two ticks send 1 and 2 and
    // the third ends the item.
    m_position += 1.0;
    const double duration = m_entries[size_t(m_current)].duration;
    if (m_position < duration) {
        m_out.toAll(Json{{"positionchanged", m_position}});
        return;
    }
    const bool last = m_current + 1 >= int(m_entries.size());
    if (m_repeat == "One")
        startItem(m_current);
    else if (!last)
        startItem(m_current + 1);
    else if (m_repeat == "All")
        startItem(0);
    else
        stop();
}

void PlayerState::publishPlaylist()
{
    m_out.toAll(playlistMessage());
}

void PlayerState::insertNext(const std::vector<PlaylistEntry> &entries)
{
    // begin() + 1 would lie past the end of an empty list.
    const auto at = m_entries.empty() ? m_entries.end() : m_entries.begin() + m_current + 1;
    m_entries.insert(at, entries.begin(), entries.end());
    publishPlaylist();
}

void PlayerState::append(const std::vector<PlaylistEntry> &entries)
{
    m_entries.insert(m_entries.end(), entries.begin(), entries.end());
    publishPlaylist();
}

void PlayerState::replaceAll(const std::vector<PlaylistEntry> &entries)
{
    m_clock.stop();
    m_entries = entries;
    m_current = 0;
    m_position = 0;
    publishPlaylist();
    // A player already stopped sends no second "stop". The new list waits at its first entry.
    if (m_playState != "stop")
        stop();
}

void PlayerState::playNow(const std::vector<PlaylistEntry> &entries)
{
    if (entries.empty())
        return;
    const int at = m_entries.empty() ? 0 : m_current + 1;
    m_entries.insert(m_entries.begin() + at, entries.begin(), entries.end());
    // Set before publishing, so the playlist message already marks the new entry as current.
    m_current = at;
    publishPlaylist();
    startItem(at);
}

void PlayerState::playAt(int index)
{
    // startItem would clamp a bad index and play another item, so it is refused first.
    if (index < 0 || index >= int(m_entries.size()))
        return;
    m_current = index;
    publishPlaylist();
    startItem(index);
}

void PlayerState::clear()
{
    m_entries.clear();
    m_current = 0;
    stop();
    publishPlaylist();
}

void PlayerState::shuffle()
{
    if (m_entries.empty())
        return;
    // The playing item keeps playing: it is moved to the top and the rest is shuffled.
    std::swap(m_entries[0], m_entries[size_t(m_current)]);
    std::shuffle(m_entries.begin() + 1, m_entries.end(), m_rng);
    m_current = 0;
    publishPlaylist();
}

// fileid must match the entry at from, so an index from an outdated list moves nothing.
bool PlayerState::move(int fileid, int from, int to)
{
    const int n = int(m_entries.size());
    // The new index counts positions before the moved item is taken out.
    if (from < 0 || from >= n || to < 0 || to > n || m_entries[size_t(from)].fileid != fileid)
        return false;
    // Taking the item out shifts later ones down: with 5 entries, from 1 to 4 means target 3, and
    // to 5 puts it last at 4.
    const int target = to > from ? to - 1 : to;
    const PlaylistEntry moved = m_entries[size_t(from)];
    m_entries.erase(m_entries.begin() + from);
    m_entries.insert(m_entries.begin() + target, moved);
    // m_current follows the same entry. With current 2, moving 0 to target 3 makes it 1, and
    // moving 4 to target 1 makes it 3.
    if (from == m_current)
        m_current = target;
    else if (from < m_current && target >= m_current)
        --m_current;
    else if (from > m_current && target <= m_current)
        ++m_current;
    publishPlaylist();
    return true;
}

bool PlayerState::remove(int fileid, int index)
{
    if (index < 0 || index >= int(m_entries.size()) || m_entries[size_t(index)].fileid != fileid)
        return false;
    m_entries.erase(m_entries.begin() + index);
    const bool wasCurrent = index == m_current;
    if (index < m_current)
        --m_current;
    // Removing the current entry leaves the index on its successor, or on the new last entry if it
    // was last; an empty list gives 0. Playback then stops rather than moving on.
    m_current = std::clamp(m_current, 0, std::max(0, int(m_entries.size()) - 1));
    publishPlaylist();
    if (wasCurrent && m_playState != "stop")
        stop();
    return true;
}

} // namespace tuneloft::sim

#pragma once

#include "Broadcast.h"
#include "Peer.h"
#include "PlaylistEntry.h"

#include <QObject>
#include <QTimer>

#include <random>
#include <vector>

namespace tuneloft::sim {

// What the simulated player is doing: the current playlist, the item playing,
// its position and the sound settings. Every change is pushed to the remotes
// the way the player reports it.
class PlayerState : public QObject
{
    Q_OBJECT

public:
    PlayerState(Broadcast &out, int tickMs, quint32 seed, QObject *parent = nullptr);

    // The state a newly connected remote needs before it asks for anything.
    void greet(Peer &peer) const;
    Json playlistMessage() const;
    Json snapshot() const; // for the control endpoint

    void togglePlay();
    void stop();
    void skip(int step);
    void seekBy(double seconds);
    void changeVolume(int delta);
    void toggleMute();
    void selectTrack(int track);
    void setChannel(const std::string &channel);
    void toggleRatio();
    void cycleRepeat();

    const std::vector<PlaylistEntry> &entries() const { return m_entries; }
    int currentIndex() const { return m_current; }
    int nextFileId() { return m_nextFileId++; }

    // Playlist edits; each pushes the new playlist.
    void insertNext(const std::vector<PlaylistEntry> &entries);
    void append(const std::vector<PlaylistEntry> &entries);
    void replaceAll(const std::vector<PlaylistEntry> &entries);
    void playNow(const std::vector<PlaylistEntry> &entries);
    void playAt(int index);
    void clear();
    void shuffle();
    bool move(int fileid, int from, int to);
    bool remove(int fileid, int index);

private:
    void tick();
    void startItem(int index);
    void publishPlaylist();
    Json itemStart() const;

    Broadcast &m_out;
    QTimer m_clock;
    std::mt19937 m_rng;
    std::vector<PlaylistEntry> m_entries;
    int m_current = 0;
    int m_nextFileId = 9001;
    std::string m_playState = "stop";
    double m_position = 0;
    int m_volume = 60;
    bool m_mute = false;
    std::string m_repeat = "None";
    std::string m_channel = "s";
    int m_track = 1;
    bool m_originalRatio = false;
};

} // namespace tuneloft::sim

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>

namespace tuneloft {

class AdminAccess;
class AdminController;
class ArtistsController;
class EmojiMessageController;
class EqualizerController;
class FileUploadController;
class FrameReader;
class HomeTvShowController;
class LibraryContentController;
class Navigator;
class NetworkDriveController;
class Registry;
class PlayerStateController;
class YtController;

// Frames from this size on are decoded on a worker thread; the UI thread only applies them.
inline constexpr qsizetype kBackgroundDecodeBytes = 128 * 1024;

// Applies each frame the player sends to the controllers. Keys are handled in one fixed
// order, whatever their order in the frame, because some read what an earlier one wrote
// (the admin flag before the session state). A wrong-typed value stops the frame at that
// key; what was applied before it stays.
//
// A frame is decoded first, straight into the values the controllers keep, and then applied
// in one step; decoding touches no controller, so it may run on another thread.
class ServerMessageDispatcher
{
public:
    // The controllers a frame is applied to. Set once, then only read.
    struct Targets
    {
        std::function<void()> logout;
        AdminAccess *adminAccess = nullptr;
        AdminController *admin = nullptr;
        PlayerStateController *data = nullptr;
        LibraryContentController *content = nullptr;
        ArtistsController *artists = nullptr;
        EqualizerController *equalizer = nullptr;
        EmojiMessageController *emoji = nullptr;
        FileUploadController *fileUpload = nullptr;
        NetworkDriveController *networkDrive = nullptr;
        HomeTvShowController *tvShow = nullptr;
        YtController *yt = nullptr;
        Navigator *navigator = nullptr;
    };
    class Decoded;

    // Looks its targets up now, creating lazily registered ones. logout runs when the player
    // announces that it shuts down.
    ServerMessageDispatcher(Registry &registry, std::function<void()> logout);
    ~ServerMessageDispatcher();

    // Decodes and applies the frame now, on the calling thread, ahead of any received frame
    // still waiting. Never throws; problems are reported on the console without quoting the
    // frame.
    void dispatch(const QByteArray &frame);

    // A frame as it arrives: large ones are decoded on a worker thread. Frames are applied in
    // the order they arrived, so a small one never overtakes a large one still decoding.
    void receive(const QString &frame);
    void receive(QByteArray frame);

    // Frames received but not applied yet.
    int pending() const { return int(m_queue.size()); }

private:
    struct Slot;
    void decodeLater(std::function<QByteArray()> bytes);
    void applyReady();

    Targets m_targets;
    std::unique_ptr<FrameReader> m_reader;
    std::deque<std::shared_ptr<Slot>> m_queue;
    // Declared last: destroyed first, so no decode outlives what it reads.
    QObject m_context;
    QThreadPool m_pool;
};

} // namespace tuneloft

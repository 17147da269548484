/*
 * Declares the object that holds a simulated player together: its options, the list behind
 * received(), its servers, and the state and command objects they work on. Callers construct it
 * with a copy of the options and call start(), which reports success as a bool and takes a string
 * for the error text. The parts are owned through unique_ptr, and several keep plain references to
 * one another, so the order of the member declarations matters.
 */
#pragma once

#include "SimOptions.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace tuneloft::sim {

class AdminCommands;
class ChannelCommands;
class CommandRouter;
class ControlServer;
class DemoData;
class DownloadQueue;
class FeatureCommands;
class FileCommands;
class FrameRecorder;
class LibraryCommands;
class MessageCommands;
class Peer;
class PlayerState;
class PlaylistCommands;
class QueueCommands;
class SoundCommands;
class TransportCommands;
class TvModeServer;
class UploadServer;
class UserFilesFolder;
class VideoSearchCommands;
class WsServer;

// The whole simulated player: its servers, its content and its state.
class Simulator : public QObject
{
    Q_OBJECT

public:
    explicit Simulator(SimOptions options, QObject *parent = nullptr);
    // Defined out of line because the unique_ptr members point to types that are only
    // forward-declared here, and deleting them needs the full types.
    ~Simulator() override;

    bool start(QString *error);

    quint16 wsPort() const;
    quint16 tvModePort() const { return m_tvModePort; }
    quint16 uploadPort() const { return m_uploadPort; }
    quint16 controlPort() const { return m_controlPort; }
    QString filesDir() const;
    // One machine-readable line with every bound port.
    QString readyLine() const;
    const QStringList &received() const { return m_received; }

signals:
    void poweredOff();

private:
    bool listenWebSocketAndUpload(QString *error);
    void frameReceived(const QString &frame, Peer &peer);

    SimOptions m_options;
    quint16 m_tvModePort = 0, m_uploadPort = 0, m_controlPort = 0;
    QStringList m_received;
    // Members are destroyed in reverse order, so the temporary folder is removed only after the
    // objects declared below it are gone.
    std::unique_ptr<QTemporaryDir> m_tempDir;
    std::unique_ptr<FrameRecorder> m_recorder;
    // UploadServer keeps a reference to this folder, so it must stay declared before m_upload.
    std::unique_ptr<UserFilesFolder> m_files;
    std::unique_ptr<WsServer> m_ws;
    std::unique_ptr<UploadServer> m_upload;
    std::unique_ptr<TvModeServer> m_tvMode;
    std::unique_ptr<DemoData> m_data;
    std::unique_ptr<PlayerState> m_player;
    std::unique_ptr<DownloadQueue> m_downloads;
    std::unique_ptr<AdminCommands> m_admin;
    std::unique_ptr<TransportCommands> m_transport;
    std::unique_ptr<PlaylistCommands> m_playlist;
    std::unique_ptr<QueueCommands> m_queue;
    std::unique_ptr<LibraryCommands> m_library;
    std::unique_ptr<ChannelCommands> m_channels;
    std::unique_ptr<VideoSearchCommands> m_videos;
    std::unique_ptr<FileCommands> m_fileCommands;
    std::unique_ptr<FeatureCommands> m_features;
    std::unique_ptr<MessageCommands> m_messages;
    std::unique_ptr<SoundCommands> m_sound;
    std::unique_ptr<CommandRouter> m_router;
    std::unique_ptr<ControlServer> m_control;
};

} // namespace tuneloft::sim

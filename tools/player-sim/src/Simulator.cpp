/*
 * Builds the simulator, wires its parts together and owns them. start creates them in order of
 * need: recorder, user files, WebSocket and upload servers, TV Mode server, demo data, player,
 * command handlers, router and finally the control endpoint. A received frame is stored for that
 * endpoint, recorded if asked for, and passed to the router, which has been given the handlers.
 * These share one player, one set of demo data and one files folder by reference, so the objects
 * here must outlive their users.
 */
#include "Simulator.h"

#include "AdminCommands.h"
#include "ChannelCommands.h"
#include "CommandRouter.h"
#include "ControlServer.h"
#include "DemoData.h"
#include "DownloadQueue.h"
#include "FeatureCommands.h"
#include "FileCommands.h"
#include "FrameRecorder.h"
#include "LibraryCommands.h"
#include "MessageCommands.h"
#include "PlayerState.h"
#include "PlaylistCommands.h"
#include "PlaylistEntries.h"
#include "QueueCommands.h"
#include "SoundCommands.h"
#include "TransportCommands.h"
#include "TvModeServer.h"
#include "UploadServer.h"
#include "UserFilesFolder.h"
#include "VideoSearchCommands.h"
#include "WsServer.h"

#include <QDir>
#include <QTemporaryDir>

namespace tuneloft::sim {

namespace {
// SimOptions::parse uses the same 200 in its range check and help text; change them together.
constexpr int kUploadOffset = 200;
}

Simulator::Simulator(SimOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

Simulator::~Simulator()
{
    // Servers first, so no request reaches a handler that is already gone.
    m_control.reset();
    // Reset by hand because members are otherwise destroyed in reverse order of declaration,
    // whatever the servers still refer to.
    m_ws.reset();
    m_upload.reset();
    m_tvMode.reset();
}

quint16 Simulator::wsPort() const
{
    return m_ws ? m_ws->port() : 0;
}

QString Simulator::filesDir() const
{
    return m_files ? m_files->root() : QString();
}

// Reports the ports really bound, which matters where 0 was asked for. They are complete only
// after start has returned true.
QString Simulator::readyLine() const
{
    return QStringLiteral("READY ws=%1 tvmode=%2 upload=%3 control=%4")
        .arg(wsPort())
        .arg(m_tvModePort)
        .arg(m_uploadPort)
        .arg(m_controlPort);
}

bool Simulator::listenWebSocketAndUpload(QString *error)
{
    // The upload port is tied to the WebSocket port; with a free port asked for, look for a pair.
    const int attempts = m_options.wsPort == 0 ? 20 : 1;
    // A fixed port gets one try, since the pair would be the same again. With 0, each round takes
    // whatever free port it is given; if that is 65400, the upload port would be 65600, so the
    // listener is released and the next round begins.
    for (int i = 0; i < attempts; ++i) {
        if (!m_ws->listen(m_options.wsPort)) {
            *error = QStringLiteral("cannot listen on WebSocket port %1").arg(m_options.wsPort);
            return false;
        }
        const int uploadPort = int(m_ws->port()) + kUploadOffset;
        if (uploadPort <= 65535) {
            m_uploadPort = m_upload->listen(quint16(uploadPort));
            if (m_uploadPort != 0)
                return true;
        }
        m_ws->stopListening();
    }
    *error = QStringLiteral("cannot listen on the upload port (WebSocket port + %1)").arg(kUploadOffset);
    return false;
}

// Stops at the first step that fails, with error set. What was built until then stays in the
// members and is freed with the simulator.
bool Simulator::start(QString *error)
{
    if (!m_options.recordFile.isEmpty()) {
        m_recorder = std::make_unique<FrameRecorder>();
        if (!m_recorder->open(m_options.recordFile)) {
            *error = QStringLiteral("cannot open record file %1").arg(m_options.recordFile);
            return false;
        }
    }

    QString filesRoot = m_options.filesDir;
    if (filesRoot.isEmpty()) {
        // Held as a member because QTemporaryDir removes its folder when it is destroyed.
        m_tempDir = std::make_unique<QTemporaryDir>();
        if (!m_tempDir->isValid()) {
            *error = QStringLiteral("cannot create a temporary folder");
            return false;
        }
        filesRoot = m_tempDir->path();
    }
    // mkpath also succeeds when the folder exists, so a given folder can be used again.
    if (!QDir().mkpath(filesRoot)) {
        *error = QStringLiteral("cannot create %1").arg(filesRoot);
        return false;
    }
    m_files = std::make_unique<UserFilesFolder>(filesRoot);
    m_files->seed();

    WsServer::Faults faults;
    faults.handshakeDelayMs = m_options.handshakeDelayMs;
    faults.neverHandshake = m_options.neverHandshake;
    faults.closeAfterFrames = m_options.closeAfterFrames;
    faults.garbage = m_options.garbage;
    faults.floodRate = m_options.floodRate;
    // Widened before multiplying: 2048 MB would already overflow a 32-bit int.
    faults.bigFrameBytes = quint64(m_options.bigFrameMb) * 1024 * 1024;
    faults.pingFlood = m_options.pingFlood;
    faults.noPong = m_options.noPong;
    faults.markupPort = m_options.markupPort;
    faults.sessionStorm = m_options.sessionStorm;
    faults.dropEverySec = m_options.dropEverySec;
    m_ws = std::make_unique<WsServer>(faults);
    m_upload = std::make_unique<UploadServer>(*m_files);
    if (!listenWebSocketAndUpload(error))
        return false;

    // Has to listen before the demo data is made, because the data is built with the server's base
    // address. attach then supplies the data and files, which did not exist or were not passed at
    // construction.
    m_tvMode = std::make_unique<TvModeServer>(m_options);
    m_tvModePort = m_tvMode->listen(m_options.tvModePort);
    if (m_tvModePort == 0) {
        *error = QStringLiteral("cannot listen on TV Mode port %1").arg(m_options.tvModePort);
        return false;
    }
    m_data = std::make_unique<DemoData>(m_options.seed, m_tvMode->base());
    m_tvMode->attach(m_data.get(), m_files.get());

    m_player = std::make_unique<PlayerState>(*m_ws, m_options.tickMs, m_options.seed);
    // The playlist starts with six entries, the first three items of libraries 0 and 1. Both need
    // at least three items, as the index is not checked.
    std::vector<PlaylistEntry> start;
    for (int lib : {0, 1})
        for (size_t i = 0; i < 3; ++i)
            start.push_back(
                PlaylistEntries::fromItem(m_data->libraries()[size_t(lib)], m_data->libraries()[size_t(lib)].items[i]));
    m_player->replaceAll(start); // no remote is connected yet, so nothing is pushed

    // Downloads use the same period as the playback clock. At 10 percent per tick one takes ten
    // ticks, or ten seconds with the default period.
    m_downloads = std::make_unique<DownloadQueue>(m_options.tickMs, m_options.downloadStepPercent);
    m_downloads->seed(m_tvMode->base().toStdString());

    m_admin = std::make_unique<AdminCommands>(m_options, *m_ws, m_data->flyingTemplates());
    // Passed on as the simulator's own signal, leaving the reaction to whoever owns it.
    connect(m_admin.get(), &AdminCommands::poweredOff, this, &Simulator::poweredOff);
    m_transport = std::make_unique<TransportCommands>(*m_player);
    m_playlist = std::make_unique<PlaylistCommands>(*m_player, *m_data, *m_ws);
    m_queue = std::make_unique<QueueCommands>(*m_player, *m_data, *m_files);
    m_library = std::make_unique<LibraryCommands>(*m_data);
    m_channels = std::make_unique<ChannelCommands>(*m_data);
    m_videos = std::make_unique<VideoSearchCommands>(*m_data, *m_downloads, m_options);
    m_fileCommands = std::make_unique<FileCommands>(*m_data, *m_files);
    m_features = std::make_unique<FeatureCommands>(*m_data);
    m_messages = std::make_unique<MessageCommands>(*m_data);
    m_sound = std::make_unique<SoundCommands>(*m_ws);

    // The router gets plain pointers while the unique_ptr members keep ownership, so the handlers
    // must exist as long as frames can arrive.
    m_router = std::make_unique<CommandRouter>();
    for (CommandHandler *h : std::initializer_list<CommandHandler *>{
             m_admin.get(), m_transport.get(), m_playlist.get(), m_queue.get(), m_library.get(), m_channels.get(),
             m_videos.get(), m_fileCommands.get(), m_features.get(), m_messages.get(), m_sound.get()})
        m_router->add(h);

    // Both callbacks reach through this to the player and the router, so they are set once those
    // exist.
    m_ws->setHandlers([this](Peer &peer) { m_player->greet(peer); },
                      [this](const QString &frame, Peer &peer) { frameReceived(frame, peer); });

    // The callbacks build their answers at the time of the request: first the frames received so
    // far, in order, then the player's snapshot extended with values from the server and the
    // handlers.
    m_control = std::make_unique<ControlServer>(
        *m_ws,
        [this] {
            Json list = Json::array();
            for (const QString &f : m_received)
                list.push_back(f.toStdString());
            return list;
        },
        [this] {
            Json state = m_player->snapshot();
            state["clients"] = m_ws->clientCount();
            state["shown"] = m_messages->shown();
            // The message is wrapped under its own name, so the index keeps only the inner part.
            state["equalizer"] = m_sound->equalizerMessage()["geteq"];
            state["session"] = m_admin->sessionMessage()["sessioninfo"];
            return state;
        });
    // Listens last, when everything its callbacks read has been created.
    m_controlPort = m_control->listen(m_options.controlPort);
    if (m_controlPort == 0) {
        *error = QStringLiteral("cannot listen on control port %1").arg(m_options.controlPort);
        return false;
    }
    return true;
}

void Simulator::frameReceived(const QString &frame, Peer &peer)
{
    // Stored before dispatch, so a frame that no handler knows still shows up at the control
    // endpoint.
    m_received.append(frame);
    if (m_recorder)
        m_recorder->record(frame);
    m_router->dispatch(frame.toStdString(), peer);
}

} // namespace tuneloft::sim

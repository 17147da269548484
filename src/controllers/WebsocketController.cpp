/*
 * Owns the connection to the player, from the first attempt to logout. wsConnect gives each
 * attempt its own socket, which ends in attemptFailed or attemptSucceeded; a successful socket
 * becomes m_channel, the initial requests go out, and messageListen feeds its frames to the
 * dispatcher. Commands leave through sendCommandToPlayer, which needs both m_connected and
 * m_channel. A lost channel and a logout share wsConnectionLosed, which clears the state tied to
 * the connection and shows the login screen.
 */
#include "controllers/WebsocketController.h"

#include "controllers/AdminController.h"
#include "controllers/ArtistsController.h"
#include "controllers/EmojiMessageController.h"
#include "controllers/EqualizerController.h"
#include "controllers/FileUploadController.h"
#include "controllers/HomeTvShowController.h"
#include "controllers/MyStorageController.h"
#include "controllers/NetworkDriveController.h"
#include "controllers/PlaylisCollectionDetailController.h"
#include "controllers/ServerDataController.h"
#include "controllers/ServerMessageDispatcher.h"
#include "controllers/TabletMainController.h"
#include "controllers/YtController.h"
#include "protocol/Commands.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWs, "tuneloft.connection")

namespace tuneloft {

namespace {
constexpr const char *kAttemptTimer = "tuneloftAttemptTimer";
}

WebsocketController::WebsocketController(QObject *parent)
    : QObject(parent)
{
    Registry &r = Registry::instance();
    m_storage = r.find<MyStorageController>();
    r.find<PlaylisCollectionDetailController>();
    r.find<EqualizerController>();
    m_serverData = r.find<ServerDataController>();
    r.find<EmojiMessageController>();
    r.find<FileUploadController>();
    r.find<NetworkDriveController>();
    m_tvShows = r.find<HomeTvShowController>();
    r.find<YtController>();
    m_nav = r.find<TabletMainController>();
    m_artists = r.find<ArtistsController>();
    r.find<AdminController>();
    // Must exist before onInit, which starts connecting. The callback lets a shutdown message from
    // the player end in wsLogout.
    m_dispatcher = std::make_unique<ServerMessageDispatcher>(r, [this] { wsLogout(); });
    onInit();
}

WebsocketController::~WebsocketController()
{
    if (m_channel) {
        // Disconnected first, so that aborting cannot call back into an object being destroyed.
        // Attempts still under way are children of this object and go with it.
        m_channel->disconnect(this);
        m_channel->abort();
        delete m_channel;
    }
}

void WebsocketController::setCurrentServer(const ServerItem &server)
{
    if (server == m_currentServer)
        return;
    m_currentServer = server;
    emit currentServerChanged();
}

void WebsocketController::selectServer(int indexInList)
{
    if (m_storage)
        setCurrentServer(m_storage->serverAt(indexInList));
}

void WebsocketController::onInit()
{
    if (m_storage)
        setCurrentServer(m_storage->defaultServer());
    wsConnect();
}

// Starts an attempt and returns at once; the outcome arrives later through one of the handlers
// connected here.
void WebsocketController::wsConnect()
{
    const QUrl url(m_currentServer.getWSUrl());
    // Each attempt has its own socket and deadline, so overlapping attempts never mix.
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // A child of the socket, so it is deleted with it and cannot fire for an attempt that is gone.
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    socket->setProperty(kAttemptTimer, QVariant::fromValue<QObject *>(deadline));

    connect(deadline, &QTimer::timeout, this,
            [this, socket] { attemptFailed(socket, QStringLiteral("connection timed out")); });
    connect(socket, &QWebSocket::connected, this, [this, socket] { attemptSucceeded(socket); });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket](QAbstractSocket::SocketError) { attemptFailed(socket, socket->errorString()); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        // The close often comes before the error signal; its text says more.
        const bool hasError = socket->error() != QAbstractSocket::UnknownSocketError;
        attemptFailed(socket,
                      hasError ? socket->errorString() : QStringLiteral("connection closed before it was established"));
    });

    // QUrl::port() gives -1 when the address has no port, so that case is refused here too.
    if (!url.isValid() || url.host().isEmpty() || url.port() <= 0) {
        // Report asynchronously like any other failure.
        QTimer::singleShot(0, socket, [this, socket] { attemptFailed(socket, QStringLiteral("bad address")); });
        return;
    }
    deadline->start(kConnectTimeoutMs);
    socket->open(url);
}

void WebsocketController::attemptFailed(QWebSocket *socket, const QString &error)
{
    // Timeout, error and disconnect can all report the same attempt. The first to arrive sets the
    // mark and the others do nothing.
    if (socket->property("tuneloftDone").toBool())
        return;
    socket->setProperty("tuneloftDone", true);
    // Before abort, whose own signals would otherwise come back here. deleteLater is needed
    // because this may be running inside a signal of that socket.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    qCWarning(lcWs).noquote() << "connection failed:" << error;
    setConnected(false);
    if (m_nav)
        m_nav->setSelectedMenuIndex(ScreenTable::Login);
    emit connectFailed(error);
}

void WebsocketController::attemptSucceeded(QWebSocket *socket)
{
    if (socket->property("tuneloftDone").toBool())
        return;
    socket->setProperty("tuneloftDone", true);
    // The socket lives on as the channel, and so does its child timer, which therefore has to be
    // stopped.
    if (auto *deadline = qobject_cast<QTimer *>(socket->property(kAttemptTimer).value<QObject *>()))
        deadline->stop();
    // Removes the attempt's handlers, so a later close is not reported as a failed attempt.
    // messageListen then connects those of an open channel.
    socket->disconnect(this);

    // An earlier channel is closed first, and quietly: its end must not tear down this one.
    if (m_channel && m_channel != socket) {
        QWebSocket *old = m_channel;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    // The channel and the connected flag must both be set before getInitialData, because
    // sendCommandToPlayer refuses to send without them.
    m_channel = socket;
    setConnected(true);
    getInitialData();
    // Saved only now, so an address that never connected does not become the default server.
    if (m_storage)
        m_storage->saveDefaultServer(m_currentServer);
    messageListen(socket);
    moveToHomePage();
}

void WebsocketController::getInitialData()
{
    const QString adminKey = m_storage ? m_storage->settings().adminkey : QString();
    const QString tvSearch = m_tvShows ? m_tvShows->channelSearchText() : QString();
    for (const QString &text : protocol::initialRequests(adminKey, tvSearch))
        sendCommandToPlayer(text);
}

void WebsocketController::messageListen(QWebSocket *socket)
{
    connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString &frame) {
        m_dispatcher->receive(frame);
        emit frameHandled();
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket](QAbstractSocket::SocketError) {
                // A socket that is no longer the channel must not tear down its successor.
                if (socket != m_channel)
                    return;
                qCWarning(lcWs).noquote() << socket->errorString();
                qCWarning(lcWs) << "connection error";
                wsConnectionLosed();
            });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket != m_channel)
            return;
        qCInfo(lcWs) << "connection done";
        wsConnectionLosed();
    });
}

bool WebsocketController::sendToPlayer(const QString &text)
{
    auto *ws = Registry::instance().find<WebsocketController>();
    return ws && ws->sendCommandToPlayer(text);
}

bool WebsocketController::sendCommandToPlayer(const QString &text)
{
    // Checked before the connection state, so a refused text is reported as such even when
    // offline, and the user is not sent to the login screen for it.
    if (text.isEmpty()) {
        // A builder refused a value that would have broken out of its quotes.
        qCWarning(lcWs) << "couldn't send command";
        emit commandRefused(QStringLiteral("Cannot send: the text contains a quote"));
        return false;
    }
    if (m_connected && m_channel) {
        m_channel->sendTextMessage(text);
        return true;
    }
    if (m_nav)
        m_nav->setSelectedMenuIndex(ScreenTable::Login);
    qCWarning(lcWs) << "couldn't send command";
    return false;
}

void WebsocketController::closeChannel()
{
    if (!m_channel)
        return;
    QWebSocket *old = m_channel;
    // Cleared before closing, so a repeated call returns early. Deletion is deferred because a
    // logout can arrive from a message this socket is still delivering.
    m_channel = nullptr;
    old->disconnect(this);
    old->close();
    old->deleteLater();
}

// Also runs after wsLogout has closed the channel, so each step here must tolerate being repeated.
void WebsocketController::wsConnectionLosed()
{
    closeChannel();
    setConnected(false);
    if (m_storage)
        m_storage->setChkAdmin(false);
    if (m_nav)
        m_nav->setSelectedMenuIndex(ScreenTable::Login);
    if (m_artists)
        m_artists->resetOnDisconnect();
    if (m_serverData)
        m_serverData->clearKeyboardLayouts();
}

void WebsocketController::wsLogout()
{
    closeChannel();
    // Replaces the server before the shared cleanup, whose own closeChannel then finds nothing
    // left to close.
    setCurrentServer(ServerItem::placeholder());
    wsConnectionLosed();
    if (m_serverData)
        m_serverData->resetOnLogout();
}

void WebsocketController::moveToHomePage()
{
    if (!m_nav)
        return;
    const int last = m_nav->lastContentMenuIndex();
    // Returns to the last remembered screen after a reconnect. The login screen would be pointless
    // once connected, so the remote control takes its place.
    m_nav->setSelectedMenuIndex(last == ScreenTable::Login ? ScreenTable::RemoteControl : last);
}

void WebsocketController::sendDownloadListRequest()
{
    sendCommandToPlayer(protocol::ytDownloadList(m_storage ? m_storage->settings().adminkey : QString()));
}

// Asks for the download list at once, then each second while the download screen stays selected.
// The first tick on another screen ends the polling.
void WebsocketController::startYouTubeDownloadTimer()
{
    sendDownloadListRequest();
    // Stops the earlier timer, so opening the screen again does not double the requests.
    if (m_downloadTimer) {
        m_downloadTimer->stop();
        m_downloadTimer->deleteLater();
    }
    auto *timer = new QTimer(this);
    timer->setInterval(1000);
    // Captures its own timer and not m_downloadTimer, which may point to a newer one by the time
    // this runs.
    connect(timer, &QTimer::timeout, this, [this, timer] {
        if (m_nav && m_nav->selectedMenuIndex() == ScreenTable::YtDownload) {
            sendDownloadListRequest();
            return;
        }
        timer->stop();
        timer->deleteLater();
    });
    m_downloadTimer = timer;
    timer->start();
}

void WebsocketController::setConnected(bool v)
{
    if (v == m_connected)
        return;
    m_connected = v;
    emit connectedChanged();
}

} // namespace tuneloft

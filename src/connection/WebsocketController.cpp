#include "connection/WebsocketController.h"

#include "connection/KnownServers.h"
#include "connection/SessionKeys.h"
#include "storage/AppSettings.h"

#include <QLoggingCategory>

#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcWs, "tuneloft.connection")

namespace tuneloft {

WebsocketController::WebsocketController(AppSettings *settings, KnownServers *servers, PlayerFeatures *features,
                                         QObject *parent)
    : Connection(parent)
    , m_settings(settings)
    , m_servers(servers)
    , m_dispatcher(std::make_unique<ServerMessageDispatcher>())
{
    addSessionKeys(*m_dispatcher, features, [this] {
        m_serverSwitchedOff = true;
        wsLogout();
    });
    m_linkTimer.setInterval(m_linkTiming.checkMs);
    connect(&m_linkTimer, &QTimer::timeout, this, &WebsocketController::checkLink);
    onInit();
}

WebsocketController::~WebsocketController()
{
    for (auto &[socket, attempt] : m_attempts) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    m_attempts.clear();
    if (m_channel) {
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
    if (m_servers)
        setCurrentServer(m_servers->serverAt(indexInList));
}

void WebsocketController::onInit()
{
    // The first requests carry the keys: while start-up still reads them, wait.
    if (m_settings && m_settings->secretsPending()) {
        connect(m_settings, &AppSettings::secretsArrived, this, &WebsocketController::onInit, Qt::SingleShotConnection);
        return;
    }
    if (m_servers)
        setCurrentServer(m_servers->defaultServer());
    wsConnect();
}

QString WebsocketController::failureText(Failure failure)
{
    switch (failure) {
    case Failure::Refused:
        return tr("The server refused the connection. Is the player running on this port?");
    case Failure::NoAnswer:
        return tr("No answer within 2 seconds.");
    case Failure::Unreachable:
        return tr("The server cannot be reached from this network.");
    case Failure::NotWebSocket:
        return tr("Something answered at this address, but it is not a WebSocket server.");
    case Failure::BadAddress:
        return tr("The address or port is not valid.");
    }
    return {};
}

namespace {

// The peer's close reason is its own text: one line, cut to what a notice can show.
QString shownCloseReason(const QString &reason)
{
    constexpr qsizetype kMaxShown = 60;
    QString line;
    line.reserve(reason.size());
    for (const QChar c : reason)
        line.append(c.isPrint() ? c : QLatin1Char(' '));
    line = line.simplified();
    if (line.size() > kMaxShown)
        line = line.left(kMaxShown - 1).trimmed() + QChar(0x2026);
    return line;
}

QString shownName(const ServerItem &server)
{
    return server.serverName.isEmpty() ? server.serverIP : server.serverName;
}

} // namespace

QString WebsocketController::lossText(Loss loss, const QString &name, const WsClient *socket) const
{
    // QString::arg with several values: a server named "%2" stays as it is.
    switch (loss) {
    case Loss::ProtocolError:
        return tr("The link to %1 was closed: the server broke the WebSocket protocol (1002).").arg(name);
    case Loss::BadText:
        return tr("The link to %1 was closed: the server sent text that is not UTF-8 (1007).").arg(name);
    case Loss::TooBig:
        return tr("The link to %1 was closed: the server sent a message over %2 MB (1009).")
            .arg(name, QString::number(kMaxIncomingMessageBytes / (1024 * 1024)));
    case Loss::PeerClosed: {
        const quint16 code = socket ? socket->closeCode() : quint16(ws::CloseNoStatus);
        const QString reason = socket ? shownCloseReason(socket->closeReason()) : QString();
        if (code == ws::CloseNoStatus)
            return tr("%1 closed the link.").arg(name);
        if (reason.isEmpty())
            return tr("%1 closed the link (code %2).").arg(name, QString::number(code));
        return tr("%1 closed the link (code %2: %3).").arg(name, QString::number(code), reason);
    }
    case Loss::Silent:
        return tr("%1 stopped answering: nothing heard for %2 seconds.")
            .arg(name, QString::number((m_linkTiming.silenceLimitMs + 999) / 1000));
    case Loss::NotReading:
        return tr("%1 stopped reading what the remote sends.").arg(name);
    case Loss::Flood:
        return tr("%1 sent more than the remote can handle.").arg(name);
    case Loss::LinkBroke:
        return tr("The link to %1 broke off: the server or the network went away.").arg(name);
    case Loss::ServerOff:
        return tr("%1 was switched off.").arg(name);
    }
    return {};
}

WebsocketController::Failure WebsocketController::classify(WsClient *socket)
{
    // A handshake that went wrong is reported as "refused" too; a local port shows that TCP
    // was up, so something else than a WebSocket server answered.
    if (socket->localPort() != 0)
        return Failure::NotWebSocket;
    switch (socket->error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return Failure::Refused;
    case QAbstractSocket::SocketTimeoutError:
        return Failure::NoAnswer;
    case QAbstractSocket::RemoteHostClosedError:
        return Failure::NotWebSocket;
    default:
        return Failure::Unreachable;
    }
}

void WebsocketController::wsConnect()
{
    if (m_currentServer.isPlaceholder()) {
        // No server chosen (after a logout): nothing to try, and the screen stays where the user
        // is; logging out already showed the list, where a server is chosen.
        qCInfo(lcWs) << "no server chosen; not connecting";
        return;
    }
    emit attemptStarted();
    startAttempt(false);
}

void WebsocketController::retryConnect()
{
    if (!m_currentServer.isPlaceholder())
        startAttempt(true);
}

void WebsocketController::abandonRetries()
{
    std::vector<WsClient *> retries;
    for (const auto &[socket, attempt] : m_attempts)
        if (attempt.automatic)
            retries.push_back(socket);
    for (WsClient *socket : retries) {
        finishAttempt(socket);
        socket->abort();
        socket->deleteLater();
    }
}

void WebsocketController::startAttempt(bool automatic)
{
    const QUrl url(m_currentServer.getWSUrl());
    // Each attempt has its own socket and deadline, so overlapping attempts never mix.
    auto *socket = new WsClient(this);
    socket->setMaxAllowedIncomingMessageSize(kMaxIncomingMessageBytes);
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    m_attempts[socket] = Attempt{m_currentServer, deadline, automatic};
    m_connectingName = m_currentServer.serverName.isEmpty()
                           ? m_currentServer.serverIP + QLatin1Char(':') + m_currentServer.serverPort
                           : m_currentServer.serverName;
    emit connectingChanged();

    connect(deadline, &QTimer::timeout, this, [this, socket] { attemptFailed(socket, Failure::NoAnswer); });
    connect(socket, &WsClient::connected, this, [this, socket] { attemptSucceeded(socket); });
    connect(socket, &WsClient::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError) { attemptFailed(socket, classify(socket)); });
    connect(socket, &WsClient::disconnected, this, [this, socket] {
        // The close often comes before the error signal; both say the same.
        attemptFailed(socket, socket->error() == QAbstractSocket::UnknownSocketError ? Failure::NotWebSocket
                                                                                     : classify(socket));
    });

    if (!url.isValid() || url.host().isEmpty() || url.port() <= 0) {
        // Report asynchronously like any other failure.
        QTimer::singleShot(0, socket, [this, socket] { attemptFailed(socket, Failure::BadAddress); });
        return;
    }
    deadline->start(kConnectTimeoutMs);
    socket->open(url);
}

void WebsocketController::finishAttempt(WsClient *socket)
{
    if (auto it = m_attempts.find(socket); it != m_attempts.end()) {
        it->second.deadline->stop();
        m_attempts.erase(it);
    }
    socket->disconnect(this);
    emit connectingChanged();
}

void WebsocketController::attemptFailed(WsClient *socket, Failure failure)
{
    const auto it = m_attempts.find(socket);
    if (it == m_attempts.end())
        return; // already decided
    const ServerItem server = it->second.server;
    const bool automatic = it->second.automatic;
    finishAttempt(socket);
    socket->abort();
    socket->deleteLater();
    const QString reason = failureText(failure);
    qCWarning(lcWs).noquote() << "connection failed:" << reason;
    const QString name = shownName(server);
    if (automatic) {
        // Something else than the player answers there, or never could: trying again won't help.
        if (!m_connected)
            emit retryFailed(reason, failure == Failure::NotWebSocket || failure == Failure::BadAddress);
        return;
    }
    if (m_connected && m_channel) {
        // An extra attempt (a resume, another row's Connect) failed: the live channel stays
        // as it was, and so does the server it talks to.
        setCurrentServer(m_channelServer);
        emit connectFailed(name, reason);
        return;
    }
    setConnected(false);
    emit connectFailed(name, reason);
}

void WebsocketController::attemptSucceeded(WsClient *socket)
{
    const auto it = m_attempts.find(socket);
    if (it == m_attempts.end())
        return;
    const ServerItem server = it->second.server;
    finishAttempt(socket);

    // An earlier channel is closed first, and quietly: its end must not tear down this one.
    if (m_channel && m_channel != socket) {
        WsClient *old = m_channel;
        old->disconnect(this);
        dispose(old);
    }
    m_inbox.clear();
    m_inboxBytes = 0;
    m_channel = socket;
    m_channelServer = server;
    m_lastHeard.start();
    m_lastPing.start();
    m_linkTimer.start();
    setConnected(true);
    if (m_servers)
        m_servers->setDefaultServer(m_currentServer);
    messageListen(socket);
    emit connectionEstablished();
}

void WebsocketController::messageListen(WsClient *socket)
{
    connect(socket, &WsClient::textMessageReceived, this, [this, socket](const QByteArray &frame) {
        if (socket == m_channel)
            frameArrived(frame);
    });
    connect(socket, &WsClient::pong, this, [this, socket] {
        if (socket == m_channel)
            m_lastHeard.restart();
    });
    // Bytes still coming are life, though the message they belong to is not complete (a big
    // page on slow Wi-Fi, the server's pong queued behind it).
    connect(socket, &WsClient::progress, this, [this, socket] {
        if (socket == m_channel)
            m_lastHeard.restart();
    });
    connect(socket, &WsClient::aboutToClose, this, [this, socket] {
        if (socket != m_channel || !socket->failed())
            return;
        // Nothing more is read from a server that broke the rules; the loss shows now rather
        // than when the link ends.
        QMetaObject::invokeMethod(
            this,
            [this, guard = QPointer<WsClient>(socket)] {
                if (guard)
                    channelEnded(guard, "connection done");
            },
            Qt::QueuedConnection);
    });
    connect(socket, &WsClient::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        if (socket != m_channel)
            return;
        qCWarning(lcWs).noquote() << socket->errorString();
        channelEnded(socket, "connection error");
    });
    connect(socket, &WsClient::disconnected, this, [this, socket] { channelEnded(socket, "connection done"); });
}

void WebsocketController::frameArrived(const QByteArray &frame)
{
    m_lastHeard.restart();
    if (!m_inbox.isEmpty() && m_inboxBytes > kMaxInboxBytes) {
        dropChannel(Loss::Flood, "the server sends faster than the remote can handle");
        return;
    }
    m_inbox.append(frame);
    m_inboxBytes += qint64(frame.size()) + kInboxOverheadPerFrame;
    if (!m_sliceQueued) {
        m_sliceQueued = true;
        QMetaObject::invokeMethod(this, &WebsocketController::dispatchSlice, Qt::QueuedConnection);
    }
}

void WebsocketController::dispatchSlice()
{
    m_sliceQueued = false;
    QElapsedTimer slice;
    slice.start();
    while (!m_inbox.isEmpty() && (slice.elapsed() < kDispatchSliceMs)) {
        QByteArray frame = m_inbox.takeFirst();
        m_inboxBytes -= qint64(frame.size()) + kInboxOverheadPerFrame;
        // Large frames are decoded on a worker; the dispatcher keeps them in arrival order.
        m_dispatcher->receive(std::move(frame));
        emit frameHandled();
    }
    if (!m_inbox.isEmpty() && !m_sliceQueued) {
        m_sliceQueued = true;
        QMetaObject::invokeMethod(this, &WebsocketController::dispatchSlice, Qt::QueuedConnection);
    }
}

void WebsocketController::channelEnded(WsClient *socket, const char *why)
{
    if (socket != m_channel)
        return;
    // The server's last words (a "serveroff" before the close) still count, but not a flood.
    if (m_inbox.size() > kFramesHandledAfterClose) {
        qCWarning(lcWs) << m_inbox.size() - kFramesHandledAfterClose << "frames left unhandled after the close";
        m_inbox.erase(m_inbox.begin(), m_inbox.end() - kFramesHandledAfterClose);
    }
    while (!m_inbox.isEmpty() && socket == m_channel) {
        const QByteArray frame = m_inbox.takeFirst();
        m_dispatcher->dispatch(frame);
        emit frameHandled();
    }
    m_inbox.clear();
    m_inboxBytes = 0;
    if (socket != m_channel)
        return; // a frame logged out or replaced the channel
    // The console says why as the user is told, in its own words; never what the server sent.
    Loss loss = Loss::LinkBroke;
    if (socket->failed()) {
        loss = socket->closeCode() == ws::CloseTooBig    ? Loss::TooBig
               : socket->closeCode() == ws::CloseBadData ? Loss::BadText
                                                         : Loss::ProtocolError;
        if (loss == Loss::TooBig)
            qCWarning(lcWs) << "the server sent a message over" << kMaxIncomingMessageBytes / (1024 * 1024)
                            << "MB; connection closed";
        else
            qCWarning(lcWs).nospace() << why << ": the server broke the protocol (" << socket->failReason()
                                      << "); closed with code " << socket->closeCode();
    } else if (socket->closedByPeer()) {
        loss = Loss::PeerClosed;
        qCInfo(lcWs).nospace() << why << ": the server closed the link with code " << socket->closeCode();
    } else {
        qCWarning(lcWs).nospace() << why << ": the link broke off without a close";
    }
    endWithLoss(loss, socket);
}

void WebsocketController::endWithLoss(Loss loss, const WsClient *socket)
{
    const QString name = shownName(m_channelServer);
    const QString text = lossText(loss, name, socket);
    disconnectFromServer();
    emit linkLost(name, text, true);
}

void WebsocketController::checkLink()
{
    if (!m_channel || !m_connected) {
        m_linkTimer.stop();
        return;
    }
    if (m_channel->bytesToWrite() > kMaxPendingWriteBytes) {
        dropChannel(Loss::NotReading, "the server does not read what the remote sends");
        return;
    }
    if (m_lastHeard.elapsed() > m_linkTiming.silenceLimitMs) {
        dropChannel(Loss::Silent, "no answer from the server within the silence limit");
        return;
    }
    if (m_lastPing.elapsed() >= m_linkTiming.pingIntervalMs) {
        m_lastPing.restart();
        m_channel->ping();
    }
}

void WebsocketController::setLinkTiming(const LinkTiming &timing)
{
    m_linkTiming = timing;
    m_linkTimer.setInterval(timing.checkMs);
}

void WebsocketController::dropChannel(Loss loss, const char *why)
{
    qCWarning(lcWs).nospace() << why << "; connection dropped";
    m_inbox.clear();
    m_inboxBytes = 0;
    if (m_channel) {
        // Aborted, not closed: a close frame would queue behind what the server never read.
        WsClient *old = m_channel;
        m_channel = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    endWithLoss(loss, nullptr);
}

bool WebsocketController::sendCommandToPlayer(const QString &text)
{
    if (text.isEmpty()) {
        // A builder refused a value that would have broken out of its quotes.
        qCWarning(lcWs) << "couldn't send command";
        emit commandRefused(tr("Cannot send: the text contains a quote"));
        return false;
    }
    // A closing link (the server's close frame came) takes nothing more.
    if (m_connected && m_channel && m_channel->sendTextMessage(text))
        return true;
    qCWarning(lcWs) << "couldn't send command";
    emit commandWithoutConnection();
    return false;
}

void WebsocketController::closeChannel()
{
    m_linkTimer.stop();
    m_inbox.clear();
    m_inboxBytes = 0;
    if (!m_channel)
        return;
    WsClient *old = m_channel;
    m_channel = nullptr;
    old->disconnect(this);
    dispose(old);
}

void WebsocketController::dispose(WsClient *socket)
{
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // The closing handshake ends the link within a second at most.
    connect(socket, &WsClient::disconnected, socket, &QObject::deleteLater);
    socket->close();
}

void WebsocketController::disconnectFromServer()
{
    closeChannel();
    setConnected(false);
    emit connectionLost();
}

void WebsocketController::wsLogout()
{
    const bool switchedOff = std::exchange(m_serverSwitchedOff, false);
    const QString name = shownName(m_channelServer);
    closeChannel();
    setCurrentServer(ServerItem::placeholder());
    disconnectFromServer();
    emit loggedOut();
    if (switchedOff)
        emit linkLost(name, lossText(Loss::ServerOff, name, nullptr), false);
}

void WebsocketController::setConnected(bool v)
{
    if (v == m_connected)
        return;
    m_connected = v;
    emit connectedChanged();
}

} // namespace tuneloft

#include "moc_WebsocketController.cpp"

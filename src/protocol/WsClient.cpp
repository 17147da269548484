#include "protocol/WsClient.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRandomGenerator>
#include <QTcpSocket>

namespace tuneloft {

namespace {

const QByteArray kAcceptGuid = QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");

bool hasToken(QByteArrayView list, QByteArrayView token)
{
    for (const QByteArray &t : list.toByteArray().split(','))
        if (t.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool hasAnyToken(QByteArrayView list)
{
    for (const QByteArray &t : list.toByteArray().split(','))
        if (!t.trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

WsClient::WsClient(QObject *parent)
    : QObject(parent)
    , m_tcp(new QTcpSocket(this))
{
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(kCloseTimeoutMs);
    connect(&m_closeTimer, &QTimer::timeout, this, [this] { m_tcp->abort(); });
    connect(m_tcp, &QTcpSocket::connected, this, &WsClient::onTcpConnected);
    connect(m_tcp, &QTcpSocket::stateChanged, this, &WsClient::onTcpStateChanged);
    connect(m_tcp, &QTcpSocket::errorOccurred, this, &WsClient::onTcpError);
    connect(m_tcp, &QTcpSocket::readyRead, this, &WsClient::onReadyRead);
}

WsClient::~WsClient()
{
    // The socket goes with its parent; nothing it says on the way out concerns this object.
    m_tcp->disconnect(this);
}

qint64 WsClient::bytesToWrite() const
{
    return m_tcp->bytesToWrite();
}

void WsClient::open(const QUrl &url)
{
    if (m_state != QAbstractSocket::UnconnectedState)
        abort();
    m_url = url;
    m_error = QAbstractSocket::UnknownSocketError;
    m_errorString.clear();
    m_closeCode = ws::CloseNormal;
    m_localPort = 0;
    m_closeSent = m_closeReceived = m_failed = m_closedByPeer = m_tcpBroken = false;
    m_closeReason.clear();
    m_failReason = "";
    m_handshake.clear();
    m_parser.reset();
    if (url.scheme() != QLatin1String("ws") || url.host().isEmpty()) {
        m_error = QAbstractSocket::UnsupportedSocketOperationError;
        m_errorString = QStringLiteral("only ws:// addresses are supported");
        QTimer::singleShot(0, this, [this] { emit errorOccurred(m_error); });
        return;
    }
    m_state = QAbstractSocket::ConnectingState;
    m_tcp->connectToHost(url.host(), quint16(url.port(80)));
}

void WsClient::onTcpConnected()
{
    m_localPort = m_tcp->localPort();
    // Commands are small and each is a key press: send at once rather than wait to batch.
    m_tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    quint32 nonce[4];
    QRandomGenerator::system()->fillRange(nonce);
    m_key = QByteArray(reinterpret_cast<const char *>(nonce), sizeof nonce).toBase64();

    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    m_tcp->write("GET " + target + " HTTP/1.1\r\nHost: " + host + ':' + QByteArray::number(m_url.port(80))
                 + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + m_key
                 + "\r\nSec-WebSocket-Version: 13\r\n\r\n");
}

void WsClient::onTcpStateChanged(QAbstractSocket::SocketState state)
{
    if (state != QAbstractSocket::UnconnectedState)
        return;
    m_closeTimer.stop();
    if (m_state == QAbstractSocket::UnconnectedState)
        return;
    if (m_state == QAbstractSocket::ConnectedState)
        m_closeCode = ws::CloseAbnormal;
    m_state = QAbstractSocket::UnconnectedState;
    m_parser.reset();
    m_handshake.clear();
    // A link that never came up reports only its error.
    if (m_localPort != 0)
        emit disconnected();
}

void WsClient::onTcpError(QAbstractSocket::SocketError error)
{
    // In the closing handshake the peer ending the link is the expected outcome. (A refused
    // connection reports its error after the state change, so the state alone cannot tell.)
    if (m_closeSent)
        return;
    m_tcpBroken = true;
    m_error = error;
    m_errorString = m_tcp->errorString();
    emit errorOccurred(error);
}

void WsClient::onReadyRead()
{
    if (m_state == QAbstractSocket::ConnectingState) {
        if (!readHandshake())
            return;
    } else if (m_state == QAbstractSocket::ConnectedState
               || (m_state == QAbstractSocket::ClosingState && !m_closeReceived && !m_failed)) {
        QByteArray bytes = m_tcp->readAll();
        const qint64 n = bytes.size();
        m_parser.append(std::move(bytes));
        // A big message on a slow link is life too, long before it is complete.
        if (n > 0 && m_state == QAbstractSocket::ConnectedState)
            emit progress(n);
    } else {
        m_tcp->skip(m_tcp->bytesAvailable()); // the connection is ending: nothing more is wanted
        return;
    }
    processFrames();
}

bool WsClient::readHandshake()
{
    const qsizetype before = m_handshake.size();
    m_handshake += m_tcp->readAll();
    const qsizetype end = m_handshake.indexOf("\r\n\r\n", std::max<qsizetype>(0, before - 3));
    if (end < 0 || end + 4 > kMaxHandshakeBytes) {
        if (m_handshake.size() > kMaxHandshakeBytes)
            handshakeFailed("an oversized answer");
        return false;
    }
    if (const char *why = checkHandshake(QByteArrayView(m_handshake).first(end))) {
        handshakeFailed(why);
        return false;
    }
    // What followed the answer in the same read is the first frame data.
    m_parser.append(m_handshake.sliced(end + 4));
    m_handshake.clear();
    m_state = QAbstractSocket::ConnectedState;
    emit connected();
    return true;
}

const char *WsClient::checkHandshake(QByteArrayView header) const
{
    const QList<QByteArray> lines = header.toByteArray().split('\n');
    const QByteArray status = lines.first().trimmed();
    const QList<QByteArray> parts = status.split(' ');
    if (parts.size() < 2 || !parts[0].startsWith("HTTP/1.") || parts[1] != "101")
        return "an answer other than 101";
    // A header sent on several lines is one comma-separated list, in the order of the lines.
    QHash<QByteArray, QByteArray> fields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return "a malformed header line";
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        auto it = fields.find(name);
        if (it == fields.end())
            fields.insert(name, value);
        else
            *it += ", " + value;
    }
    const QByteArray expected = QCryptographicHash::hash(m_key + kAcceptGuid, QCryptographicHash::Sha1).toBase64();
    if (hasAnyToken(fields.value("sec-websocket-extensions")) || hasAnyToken(fields.value("sec-websocket-protocol")))
        return "an extension or subprotocol that was not asked for";
    if (fields.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0
        || !hasToken(fields.value("connection"), "upgrade"))
        return "no upgrade to WebSocket";
    // Two accept lines join into a value that matches nothing.
    if (fields.value("sec-websocket-accept") != expected)
        return "a wrong or missing Sec-WebSocket-Accept";
    return nullptr;
}

void WsClient::handshakeFailed(const char *why)
{
    m_handshake.clear();
    // Reported as refused; localPort() shows that TCP was up.
    m_error = QAbstractSocket::ConnectionRefusedError;
    m_errorString = QStringLiteral("not a WebSocket server: ") + QLatin1String(why);
    emit errorOccurred(m_error);
    if (m_state != QAbstractSocket::UnconnectedState)
        m_tcp->abort();
}

void WsClient::processFrames()
{
    using Item = ws::FrameParser::Item;
    // Each signal may close or abort this client: the state is checked again before each item.
    while (m_state == QAbstractSocket::ConnectedState
           || (m_state == QAbstractSocket::ClosingState && !m_closeReceived && !m_failed)) {
        switch (m_parser.next()) {
        case Item::NeedMore:
            return;
        case Item::Text: {
            const QByteArray text = m_parser.takeText();
            if (m_state == QAbstractSocket::ConnectedState)
                emit textMessageReceived(text);
            break;
        }
        case Item::Ping:
            if (m_state == QAbstractSocket::ConnectedState)
                writeFrame(ws::Pong, m_parser.controlPayload());
            break;
        case Item::Pong:
            if (m_state == QAbstractSocket::ConnectedState)
                emit pong();
            break;
        case Item::Close:
            peerClosed(m_parser.peerCloseCode());
            return;
        case Item::Failed:
            failConnection(m_parser.failCode(), m_parser.failReason());
            return;
        }
    }
}

void WsClient::peerClosed(quint16 code)
{
    m_closeReceived = true;
    if (!m_closeSent) {
        m_closeCode = code;
        m_closedByPeer = true;
        m_closeReason = QString::fromUtf8(m_parser.peerCloseReason());
        writeFrame(ws::Close, ws::closePayload(code));
        m_closeSent = true;
        m_state = QAbstractSocket::ClosingState;
        emit aboutToClose();
    }
    endLink();
}

void WsClient::failConnection(quint16 code, const char *why)
{
    m_failed = true;
    m_closeCode = code;
    m_failReason = why;
    m_errorString = QStringLiteral("the server broke the protocol: ") + QLatin1String(why);
    const bool wasOpen = m_state == QAbstractSocket::ConnectedState;
    if (!m_closeSent) {
        writeFrame(ws::Close, ws::closePayload(code));
        m_closeSent = true;
    }
    m_state = QAbstractSocket::ClosingState;
    if (wasOpen)
        emit aboutToClose();
    endLink();
}

void WsClient::endLink()
{
    if (m_state != QAbstractSocket::ClosingState)
        return; // a slot already ended it
    // Ends once the close frame is written; a peer that never reads is cut off by the timer.
    m_closeTimer.start();
    m_tcp->disconnectFromHost();
}

bool WsClient::sendTextMessage(const QString &text)
{
    if (m_state != QAbstractSocket::ConnectedState)
        return false;
    writeFrame(ws::Text, text.toUtf8());
    return true;
}

void WsClient::ping()
{
    if (m_state == QAbstractSocket::ConnectedState)
        writeFrame(ws::Ping, {});
}

void WsClient::close(quint16 code)
{
    switch (m_state) {
    case QAbstractSocket::UnconnectedState:
    case QAbstractSocket::ClosingState:
        return;
    case QAbstractSocket::ConnectedState:
        if (m_tcpBroken || m_tcp->state() != QAbstractSocket::ConnectedState) {
            // The link broke (the socket is shut before it reports why): a write would ask for
            // a notifier on a closed descriptor. Nothing can be said to the peer anyway.
            abort();
            return;
        }
        m_closeCode = code;
        writeFrame(ws::Close, ws::closePayload(code));
        m_closeSent = true;
        m_state = QAbstractSocket::ClosingState;
        m_tcp->flush();
        m_closeTimer.start();
        emit aboutToClose();
        return;
    default:
        abort();
        return;
    }
}

void WsClient::abort()
{
    m_closeTimer.stop();
    if (m_tcp->state() != QAbstractSocket::UnconnectedState)
        m_tcp->abort();
    else if (m_state != QAbstractSocket::UnconnectedState)
        onTcpStateChanged(QAbstractSocket::UnconnectedState);
}

void WsClient::writeFrame(quint8 opcode, QByteArrayView payload)
{
    m_tcp->write(ws::clientFrame(opcode, payload));
}

} // namespace tuneloft

#include "moc_WsClient.cpp"

/*
 * Speaks just enough WebSocket over a bare TCP socket to finish the handshake, then acts out one
 * fault mode. Incoming bytes collect in readHandshake until the request is complete; then the
 * answer is written, m_open is set and misbehave starts the mode. From there on bytesWritten calls
 * pump, which tops up the send buffer as the link drains it.
 */
#include "RawPeer.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QTimer>

namespace tuneloft::sim {

Q_LOGGING_CATEGORY(lcRaw, "tuneloft.sim.raw")

namespace {
// What is kept unsent at most; the peer's reading sets the pace.
constexpr qint64 kOwnBacklog = 1024 * 1024;
} // namespace

RawPeer::RawPeer(QTcpSocket *socket, Mode mode, quint64 bigFrameBytes, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_mode(mode)
    , m_bigFrameBytes(bigFrameBytes)
{
    // As a child the socket is deleted together with this object, so the deleteLater on disconnect
    // ends both.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &RawPeer::readHandshake);
    connect(socket, &QTcpSocket::bytesWritten, this, &RawPeer::pump);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        qCInfo(lcRaw) << "remote disconnected";
        deleteLater();
    });
    // Bytes may have arrived before readyRead was connected, and no signal would announce them
    // again.
    readHandshake();
}

QByteArray RawPeer::handshakeAnswer(const QByteArray &request)
{
    if (!request.contains("\r\n\r\n"))
        return {};
    QByteArray key;
    for (const QByteArray &line : request.split('\n')) {
        const int colon = line.indexOf(':');
        // Header names are matched in any case; trimming also removes the carriage return that
        // splitting at line feeds leaves behind.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "sec-websocket-key")
            key = line.mid(colon + 1).trimmed();
    }
    // RFC 6455 fixes this GUID. The client compares the result with its own and gives up the
    // connection if they differ.
    const QByteArray accept
        = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "
           + accept + "\r\n\r\n";
}

QByteArray RawPeer::frameHeader(quint8 opcode, quint64 length)
{
    QByteArray h;
    // The high bit marks a complete message, so opcode 0x1 is sent as 0x81.
    h.append(char(0x80 | opcode));
    if (length < 126) {
        h.append(char(length));
    } else if (length <= 0xFFFF) {
        // 126 announces two length bytes, high byte first: 300 is sent as 126, 1, 44.
        h.append(char(126));
        h.append(char(length >> 8));
        h.append(char(length & 0xFF));
    } else {
        // 127 announces eight length bytes; 65536 is the first length that needs them.
        h.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            h.append(char((length >> shift) & 0xFF));
    }
    return h;
}

void RawPeer::readHandshake()
{
    if (!m_socket)
        return;
    if (m_open) {
        if (m_mode == Mode::NoPong)
            m_socket->readAll(); // heard, never answered
        return;
    }
    m_request += m_socket->readAll();
    const QByteArray answer = handshakeAnswer(m_request);
    if (answer.isEmpty())
        return;
    m_socket->write(answer);
    m_open = true;
    qCInfo(lcRaw) << "remote connected";
    misbehave();
}

void RawPeer::misbehave()
{
    switch (m_mode) {
    case Mode::BigFrame:
        qCInfo(lcRaw) << "sending a frame of" << m_bigFrameBytes << "bytes";
        m_socket->write(frameHeader(0x1, m_bigFrameBytes));
        m_socket->write("{\"curepeat\":\"");
        // The JSON opening just written is 13 bytes long and counts toward the announced length.
        m_sent = 13;
        pump();
        break;
    case Mode::PingFlood:
        // Never reading: the kernel's buffers fill and the remote's answers pile up on its side.
        m_socket->setReadBufferSize(1);
        disconnect(m_socket, &QTcpSocket::readyRead, this, &RawPeer::readHandshake);
        qCInfo(lcRaw) << "ping flood";
        pump();
        break;
    case Mode::NoPong:
        qCInfo(lcRaw) << "silent from now on";
        break;
    }
}

void RawPeer::pump()
{
    if (!m_socket || !m_open || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (m_mode == Mode::BigFrame) {
        static const QByteArray chunk(64 * 1024, 'a');
        // Stops at the backlog limit, so memory use does not grow with the frame. The last chunk
        // is cut to fit: for 1048576 bytes, 15 full chunks follow the opening 13 bytes and then
        // 65523 bytes.
        while (m_sent < m_bigFrameBytes && m_socket->bytesToWrite() < kOwnBacklog) {
            const qint64 n = qint64(qMin<quint64>(quint64(chunk.size()), m_bigFrameBytes - m_sent));
            m_socket->write(chunk.constData(), n);
            m_sent += quint64(n);
        }
    } else if (m_mode == Mode::PingFlood) {
        static const QByteArray ping = frameHeader(0x9, 125) + QByteArray(125, 'p');
        QByteArray batch;
        // One ping is 2 header bytes and 125 payload bytes, the most a control frame may carry, so
        // a batch is 65024 bytes.
        for (int i = 0; i < 512; ++i)
            batch += ping;
        while (m_socket->bytesToWrite() < kOwnBacklog)
            m_socket->write(batch);
        // bytesWritten drives the next batch; a full link just waits.
    }
}

} // namespace tuneloft::sim

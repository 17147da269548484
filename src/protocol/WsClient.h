#pragma once

// A plain ws:// client over one QTcpSocket: the opening handshake, masked client frames,
// strict checks on what the server sends, and the closing handshake. The player only ever
// speaks plain WebSocket, so no TLS stack is involved (and none is loaded).
#include "protocol/WsFrames.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QTcpSocket;

namespace tuneloft {

class WsClient : public QObject
{
    Q_OBJECT
public:
    // A handshake answer longer than this is not from a WebSocket server.
    static constexpr qsizetype kMaxHandshakeBytes = 16 * 1024;
    // After a close frame, how long the peer has to answer before the link is cut.
    static constexpr int kCloseTimeoutMs = 1000;

    explicit WsClient(QObject *parent = nullptr);
    ~WsClient() override;

    void setMaxAllowedIncomingMessageSize(quint64 bytes) { m_parser.setMaxMessageSize(bytes); }
    quint64 maxAllowedIncomingMessageSize() const { return m_parser.maxMessageSize(); }

    // ws://host:port/path?query. The outcome is connected() or errorOccurred().
    void open(const QUrl &url);
    // Returns whether the message went out (false unless connected).
    bool sendTextMessage(const QString &text);
    void ping();
    // Starts the closing handshake; the link ends when the peer answers or after kCloseTimeoutMs.
    // Before the handshake completed, the same as abort().
    void close(quint16 code = ws::CloseNormal);
    void abort();

    QAbstractSocket::SocketState state() const { return m_state; }
    QAbstractSocket::SocketError error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // The code that ended the connection: the peer's, ours (e.g. 1009), or 1006 for a link that
    // ended without a close frame.
    quint16 closeCode() const { return m_closeCode; }
    // Whether the peer started the closing handshake, and the reason it gave (as sent: unchecked
    // text from the server).
    bool closedByPeer() const { return m_closedByPeer; }
    QString closeReason() const { return m_closeReason; }
    // Whether this client closed the link over a fault in what the server sent; failReason()
    // says which, in plain words (never the bytes).
    bool failed() const { return m_failed; }
    const char *failReason() const { return m_failReason; }
    // The local port of the last TCP link, kept after it ends: non-zero means TCP was up.
    quint16 localPort() const { return m_localPort; }
    qint64 bytesToWrite() const;

signals:
    void connected();
    void disconnected();
    void errorOccurred(QAbstractSocket::SocketError error);
    // The closing handshake started (by either side, or by a fault in what the server sent).
    void aboutToClose();
    // The message as sent: UTF-8, checked.
    void textMessageReceived(const QByteArray &message);
    void pong();
    // Bytes of the server arrived on an open link, whether or not they complete a message.
    void progress(qint64 bytes);

private:
    void onTcpConnected();
    void onTcpStateChanged(QAbstractSocket::SocketState state);
    void onTcpError(QAbstractSocket::SocketError error);
    void onReadyRead();
    bool readHandshake();
    const char *checkHandshake(QByteArrayView header) const;
    void handshakeFailed(const char *why);
    void processFrames();
    void peerClosed(quint16 code);
    void failConnection(quint16 code, const char *why);
    void writeFrame(quint8 opcode, QByteArrayView payload);
    void endLink();

    QTcpSocket *m_tcp = nullptr;
    QTimer m_closeTimer;
    ws::FrameParser m_parser;
    QAbstractSocket::SocketState m_state = QAbstractSocket::UnconnectedState;
    QAbstractSocket::SocketError m_error = QAbstractSocket::UnknownSocketError;
    QString m_errorString;
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_handshake; // the server's answer so far
    quint16 m_closeCode = ws::CloseNormal;
    quint16 m_localPort = 0;
    bool m_closeSent = false;
    bool m_closeReceived = false;
    bool m_failed = false;
    bool m_closedByPeer = false;
    bool m_tcpBroken = false; // the socket reported an error: it is shut, nothing more is written
    QString m_closeReason;
    const char *m_failReason = "";
};

} // namespace tuneloft

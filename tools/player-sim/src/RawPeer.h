#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

namespace tuneloft::sim {

// A connection that answers the WebSocket handshake by hand and then misbehaves at the
// byte level, where a well-behaved WebSocket library cannot be made to.
class RawPeer : public QObject
{
    Q_OBJECT

public:
    enum class Mode {
        BigFrame,  // one text frame whose header announces bigFrameBytes, its payload trickled
        PingFlood, // pings as fast as the link takes them, never reading the answers
        NoPong,    // reads and drops everything, answers nothing (a half-open link)
    };

    RawPeer(QTcpSocket *socket, Mode mode, quint64 bigFrameBytes, QObject *parent = nullptr);

    // The handshake answer for a request, or empty while the request is incomplete.
    static QByteArray handshakeAnswer(const QByteArray &request);
    // The header of an unmasked text frame (or ping) announcing length bytes.
    static QByteArray frameHeader(quint8 opcode, quint64 length);

private:
    void readHandshake();
    void misbehave();
    void pump();

    QPointer<QTcpSocket> m_socket;
    Mode m_mode;
    quint64 m_bigFrameBytes;
    quint64 m_sent = 0;
    QByteArray m_request;
    bool m_open = false;
};

} // namespace tuneloft::sim

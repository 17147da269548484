#pragma once

// The frame layer of a WebSocket client, without the socket: received bytes go in, complete
// messages and control frames come out, one at a time, so that the caller decides between
// two items whether to go on (a slot may close the link).
#include <QByteArray>
#include <QByteArrayView>

#include <utility>

namespace tuneloft::ws {

enum Opcode : quint8 {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA,
};

enum CloseCode : quint16 {
    CloseNormal = 1000,
    CloseProtocolError = 1002,
    CloseNoStatus = 1005, // never sent: a close frame without a code
    CloseAbnormal = 1006, // never sent: the link ended without a close frame
    CloseBadData = 1007,
    CloseTooBig = 1009,
};

// A client frame: masked with a fresh random key, as every frame to a server must be.
QByteArray clientFrame(quint8 opcode, QByteArrayView payload);
// A close frame's payload: the code, big-endian (none for CloseNoStatus).
QByteArray closePayload(quint16 code);
// Strict UTF-8 (no overlong forms, surrogates, code points past U+10FFFF or cut sequences);
// a leading byte order mark is kept as text.
bool validUtf8(QByteArrayView bytes);

class FrameParser
{
public:
    enum class Item { NeedMore, Text, Ping, Pong, Close, Failed };

    // Counts every data frame of a message (text or binary) against this many bytes.
    void setMaxMessageSize(quint64 bytes) { m_maxMessage = bytes; }
    quint64 maxMessageSize() const { return m_maxMessage; }

    void append(QByteArray bytes);
    // The next complete item. After Failed, failCode() says why, and every later call fails too.
    Item next();

    // After Text: the message's bytes, checked to be UTF-8.
    QByteArray takeText() { return std::move(m_text); }
    // After Ping or Pong: the payload (at most 125 bytes).
    const QByteArray &controlPayload() const { return m_control; }
    // After Close: the peer's code (CloseNoStatus when it gave none).
    quint16 peerCloseCode() const { return m_peerCloseCode; }
    // After Close: the peer's reason, UTF-8 (empty when it gave none).
    const QByteArray &peerCloseReason() const { return m_peerCloseReason; }
    // After Failed: the code to close with, and why in plain words.
    quint16 failCode() const { return m_failCode; }
    const char *failReason() const { return m_failReason; }

    qsizetype buffered() const { return m_buf.size() - m_pos; }
    void reset();

private:
    Item fail(quint16 code, const char *reason);
    Item finishText(QByteArray bytes);
    Item parseClose();
    void compact();

    QByteArray m_buf; // received, not yet parsed from m_pos on
    qsizetype m_pos = 0;
    quint64 m_maxMessage = 32ull * 1024 * 1024;

    // The data frame whose payload is being read.
    bool m_inFrame = false;
    bool m_frameFin = false;
    quint64 m_frameLeft = 0;

    // The message being assembled: its opcode (0 between messages), its size so far, and
    // for text its bytes.
    quint8 m_messageOpcode = 0;
    quint64 m_messageBytes = 0;
    QByteArray m_message;

    QByteArray m_text;
    QByteArray m_control;
    quint16 m_peerCloseCode = CloseNoStatus;
    QByteArray m_peerCloseReason;
    quint16 m_failCode = 0;
    const char *m_failReason = "";
};

} // namespace tuneloft::ws

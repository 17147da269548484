/*
 * Builds masked client frames and turns received bytes into messages and control frames. Bytes
 * enter through append(), and next() hands out one item per call or NeedMore when the buffer
 * cannot complete one. A message's opcode and byte count live across calls, which lets control
 * frames arrive between its fragments. Text is checked as UTF-8 once the message is whole; binary
 * is counted against the limit and dropped. The first fault sticks until reset().
 */
#include "protocol/WsFrames.h"

#include <QRandomGenerator>

#include <simdjson.h>

#include <algorithm>
#include <utility>

namespace tuneloft::ws {

namespace {

bool isControl(quint8 opcode)
{
    return opcode & 0x8;
}

bool isKnown(quint8 opcode)
{
    switch (opcode) {
    case Continuation:
    case Text:
    case Binary:
    case Close:
    case Ping:
    case Pong:
        return true;
    default:
        return false;
    }
}

// The codes a peer may put in a close frame.
bool isValidCloseCode(quint16 code)
{
    // 1005 and 1006 fall in the first gap: they only describe a link locally, so a peer that sends
    // one breaks the protocol.
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

quint64 bigEndian(const char *p, int bytes)
{
    quint64 v = 0;
    // The cast to quint8 keeps a byte above 0x7F from spreading its sign bit: 0x03, 0xE8 gives
    // 0x300 | 0xE8 = 1000.
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(p[i]);
    return v;
}

} // namespace

QByteArray clientFrame(quint8 opcode, QByteArrayView payload)
{
    const qsizetype n = payload.size();
    QByteArray frame;
    // 14 is the longest header: two fixed bytes, an eight-byte length and the four-byte key.
    frame.reserve(14 + n);
    frame.append(char(0x80 | opcode));
    // The shortest length form that fits is used. 125 goes in the second byte itself; 300 becomes
    // 126 followed by 0x01, 0x2C. The 0x80 in that byte marks the frame as masked.
    if (n < 126) {
        frame.append(char(0x80 | n));
    } else if (n <= 0xFFFF) {
        frame.append(char(0x80 | 126));
        frame.append(char(n >> 8));
        frame.append(char(n & 0xFF));
    } else {
        frame.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((quint64(n) >> shift) & 0xFF));
    }
    char key[4];
    const quint32 k = QRandomGenerator::system()->generate();
    // The key is sent in the same byte order as the masking loop uses it, so the byte order of the
    // machine does not matter.
    for (int i = 0; i < 4; ++i)
        key[i] = char(k >> (8 * i));
    frame.append(key, 4);
    const qsizetype start = frame.size();
    frame.resize(start + n);
    char *out = frame.data() + start;
    const char *in = payload.data();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char(in[i] ^ key[i & 3]);
    return frame;
}

QByteArray closePayload(quint16 code)
{
    if (code == CloseNoStatus)
        return {};
    QByteArray p(2, Qt::Uninitialized);
    p[0] = char(code >> 8);
    p[1] = char(code & 0xFF);
    return p;
}

bool validUtf8(QByteArrayView bytes)
{
    // Checked, not converted: the text goes on as UTF-8 to the frame reader, which parses it
    // as such. A sequence cut at the end counts as invalid.
    return simdjson::validate_utf8(bytes.data(), size_t(bytes.size()));
}

void FrameParser::append(QByteArray bytes)
{
    // With everything consumed, the new bytes replace the buffer and nothing is copied behind old
    // data.
    if (m_pos == m_buf.size()) {
        m_buf = std::move(bytes);
        m_pos = 0;
        return;
    }
    compact();
    m_buf.append(bytes);
}

void FrameParser::compact()
{
    if (m_pos == 0)
        return;
    // Only a partial header or control frame is ever left behind: a short move.
    m_buf.remove(0, m_pos);
    m_pos = 0;
}

void FrameParser::reset()
{
    // The size limit is a setting, not parse state, so it outlives the reset.
    const quint64 max = m_maxMessage;
    *this = FrameParser{};
    m_maxMessage = max;
}

FrameParser::Item FrameParser::fail(quint16 code, const char *reason)
{
    // A non-zero code is what makes every later next() return Failed at once, so callers must pass
    // one.
    m_failCode = code;
    m_failReason = reason;
    m_buf.clear();
    m_pos = 0;
    m_message.clear();
    m_inFrame = false;
    return Item::Failed;
}

FrameParser::Item FrameParser::finishText(QByteArray bytes)
{
    // The message state is cleared before the check, so the next frame may start a new message. An
    // empty message is valid and yields an empty text.
    m_messageOpcode = 0;
    m_messageBytes = 0;
    m_message.clear();
    if (!validUtf8(bytes))
        return fail(CloseBadData, "a text message that is not UTF-8");
    m_text = std::move(bytes);
    return Item::Text;
}

FrameParser::Item FrameParser::parseClose()
{
    // Set first, so that an empty payload reports no code and no reason.
    m_peerCloseCode = CloseNoStatus;
    m_peerCloseReason.clear();
    if (m_control.isEmpty())
        return Item::Close;
    if (m_control.size() == 1)
        return fail(CloseProtocolError, "a close frame with a one-byte code");
    const auto code = quint16(bigEndian(m_control.constData(), 2));
    if (!isValidCloseCode(code))
        return fail(CloseProtocolError, "a close frame with a reserved code");
    if (!validUtf8(QByteArrayView(m_control).sliced(2)))
        return fail(CloseBadData, "a close reason that is not UTF-8");
    m_peerCloseCode = code;
    m_peerCloseReason = m_control.sliced(2);
    return Item::Close;
}

FrameParser::Item FrameParser::next()
{
    if (m_failCode != 0)
        return Item::Failed;
    for (;;) {
        if (m_inFrame) {
            const quint64 available = quint64(m_buf.size() - m_pos);
            // Takes what the frame still needs, never more: bytes after it belong to the next
            // header. An empty frame takes nothing and ends right here.
            const auto take = qsizetype(std::min(available, m_frameLeft));
            if (m_messageOpcode == Text)
                m_message.append(m_buf.constData() + m_pos, take);
            m_pos += take;
            m_frameLeft -= quint64(take);
            // A frame still short has used up the whole buffer, so clearing it loses nothing.
            if (m_frameLeft > 0) {
                m_buf.clear();
                m_pos = 0;
                return Item::NeedMore;
            }
            m_inFrame = false;
            // More fragments follow: the opcode stays set, so that a continuation is accepted and
            // a new message is not.
            if (!m_frameFin)
                continue;
            if (m_messageOpcode == Text)
                return finishText(std::exchange(m_message, {}));
            m_messageOpcode = 0; // a binary message: not wanted here
            m_messageBytes = 0;
            m_message.clear();
            continue;
        }

        const qsizetype available = m_buf.size() - m_pos;
        if (available < 2) {
            compact();
            return Item::NeedMore;
        }
        const char *h = m_buf.constData() + m_pos;
        const bool fin = quint8(h[0]) & 0x80;
        const quint8 opcode = quint8(h[0]) & 0x0F;
        const bool masked = quint8(h[1]) & 0x80;
        const quint8 length7 = quint8(h[1]) & 0x7F;
        // Everything that can be judged from the first two bytes is judged before waiting for more.
        if (quint8(h[0]) & 0x70)
            return fail(CloseProtocolError, "reserved bits set");
        if (masked)
            return fail(CloseProtocolError, "a masked frame from the server");
        if (!isKnown(opcode))
            return fail(CloseProtocolError, "an unknown opcode");
        // A length field of 126 or 127 announces an extended length, so this also keeps control
        // frames to the short form.
        if (isControl(opcode) && (!fin || length7 > 125))
            return fail(CloseProtocolError, "a fragmented or oversized control frame");
        if (opcode == Continuation && m_messageOpcode == 0)
            return fail(CloseProtocolError, "a continuation without a message");
        if ((opcode == Text || opcode == Binary) && m_messageOpcode != 0)
            return fail(CloseProtocolError, "a new message inside a fragmented one");

        const int lengthBytes = length7 == 126 ? 2 : length7 == 127 ? 8 : 0;
        const qsizetype headerSize = 2 + lengthBytes;
        if (available < headerSize) {
            compact();
            return Item::NeedMore;
        }
        const quint64 length = lengthBytes ? bigEndian(h + 2, lengthBytes) : length7;
        // From here on the length fits a qsizetype, which the casts below rely on.
        if (length >> 63)
            return fail(CloseProtocolError, "a 64-bit length with its top bit set");

        if (isControl(opcode)) {
            // m_pos has not moved yet, so the header is simply parsed again once more bytes are
            // in.
            if (quint64(available - headerSize) < length) {
                compact();
                return Item::NeedMore; // at most 125 bytes: wait for all of it
            }
            // Only m_control and m_pos change here, which leaves a half-assembled message intact
            // around a ping.
            m_control = m_buf.mid(m_pos + headerSize, qsizetype(length));
            m_pos += headerSize + qsizetype(length);
            if (opcode == Ping)
                return Item::Ping;
            if (opcode == Pong)
                return Item::Pong;
            return parseClose();
        }

        // The header alone is enough to refuse a message over the limit: nothing more is read.
        if (length > m_maxMessage - std::min(m_messageBytes, m_maxMessage) || m_messageBytes > m_maxMessage)
            return fail(CloseTooBig, "a message over the size limit");
        // The test above subtracts instead of adding, so it cannot wrap: with a limit of 100 and
        // 60 bytes counted, a frame of 40 passes and one of 41 fails.
        m_messageBytes += length;
        // A continuation carries no type of its own; the first frame's opcode decides how the
        // message ends.
        if (opcode != Continuation)
            m_messageOpcode = opcode;
        m_pos += headerSize;

        // A whole unfragmented text message in the buffer is taken in one piece.
        if (fin && opcode == Text && quint64(available - headerSize) >= length) {
            QByteArray payload = m_buf.mid(m_pos, qsizetype(length));
            m_pos += qsizetype(length);
            return finishText(std::move(payload));
        }
        m_inFrame = true;
        m_frameFin = fin;
        m_frameLeft = length;
    }
}

} // namespace tuneloft::ws

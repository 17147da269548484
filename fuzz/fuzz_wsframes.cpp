// libFuzzer target: every input is what a server sends after the opening handshake. The frame
// parser must yield the same items whether the bytes come at once or in pieces, and must never
// keep more than a partial header or control frame buffered. Built and run by scripts/fuzz.
#include "protocol/WsFrames.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tuneloft::ws;

namespace {

struct Seen
{
    FrameParser::Item item;
    QByteArray text;
    QByteArray payload;
    int code = 0;
    bool operator==(const Seen &) const = default;
};

// Drains the parser; false when it kept more buffered than it may.
bool drain(FrameParser &parser, QList<Seen> &seen)
{
    using Item = FrameParser::Item;
    for (;;) {
        Seen s{parser.next(), {}, {}, 0};
        switch (s.item) {
        case Item::NeedMore:
            return parser.buffered() <= 14 + 125;
        case Item::Text:
            s.text = parser.takeText();
            break;
        case Item::Ping:
        case Item::Pong:
            s.payload = parser.controlPayload();
            break;
        case Item::Close:
            s.code = parser.peerCloseCode();
            break;
        case Item::Failed:
            s.code = parser.failCode();
            seen << s;
            return true;
        }
        seen << s;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the piece size; a small limit reaches the size checks.
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);

    FrameParser whole;
    whole.setMaxMessageSize(4096);
    QList<Seen> once;
    whole.append(bytes);
    if (!drain(whole, once))
        std::abort();

    FrameParser pieces;
    pieces.setMaxMessageSize(4096);
    QList<Seen> split;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        pieces.append(bytes.mid(at, piece));
        if (!drain(pieces, split))
            std::abort();
        if (!split.isEmpty() && split.last().item == FrameParser::Item::Failed)
            break;
    }
    if (once != split)
        std::abort();
    return 0;
}

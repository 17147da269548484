#pragma once

// The on-screen messages' commands. Texts follow the rules of protocol/CommandText.h (a null
// text is a refused command).
#include <QString>

namespace tuneloft::protocol {

QString cmdSendMessage(const QString &text);
QString cmdEmojiId(const QString &emojiId);

} // namespace tuneloft::protocol

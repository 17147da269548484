/*
 * Builds the two message commands by handing a fixed key and the caller's text to keyed(), which
 * decides the final form.
 */
#include "features/messages/MessageCommands.h"

#include "protocol/CommandText.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kSendMessage("cmdsendmessage");
const CommandKey kEmojiId("cmdemojiid");

} // namespace

QString cmdSendMessage(const QString &text)
{
    return keyed(kSendMessage, text);
}

QString cmdEmojiId(const QString &emojiId)
{
    return keyed(kEmojiId, emojiId);
}

} // namespace tuneloft::protocol

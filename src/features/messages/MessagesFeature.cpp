/*
 * Registers the Emoji & Text screen with its menu and rail entries, and the handler for the
 * player's "getemojimsg" message. The handler reads both lists first and only then adds a step
 * that hands them to EmojiMessageController as one model.
 */
#include "features/messages/MessagesFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "features/messages/EmojiMessageController.h"
#include "protocol/FrameReader.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

void screens(ScreenTable &table)
{
    using namespace rows;
    table.addScreen(withRail(withMenu(screen(ScreenTable::Emoji, "EmojiScreen", "features/messages/EmojiScreen.qml"),
                                      glyphEntry(60, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Emoji & Text"),
                                                 "sentiment_satisfied_alt", "#FFEB3B")),
                             rail(RailEntry::Left, 3, "emoji", "emoji_emotions",
                                  QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Emoji & Text"))));
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // Looked up once and captured as a plain pointer, so the controller has to be registered
    // before this runs and has to outlive the handler.
    auto *target = registry.find<EmojiMessageController>();
    dispatcher.onKey(270, "getemojimsg", [target](const Value &v, Steps &out) {
        wire::object(v, "getemojimsg");
        const wire::List emoji = wire::list(wire::member(v, "emoji"), "emoji");
        const wire::List message = wire::list(wire::member(v, "message"), "message");
        // The lists are converted while the step is being made, so it carries its own data and
        // does not refer to v when it runs.
        out.then([target, e = wire::toVariantList(emoji), m = wire::toVariantList(message)] {
            target->setModel({e, m});
        });
    });
}

} // namespace

Feature messagesFeature()
{
    return {.name = "messages", .screens = screens, .serverKeys = serverKeys};
}

} // namespace tuneloft

/*
 * Turns a raw frame into a command and offers it to the handlers in the order they were added.
 * dispatch() relies on decode() to log and drop unusable frames, then stops at the first handler
 * that returns true. Handlers are borrowed pointers and must stay alive as long as frames are
 * dispatched.
 */
#include "CommandRouter.h"

#include <QLoggingCategory>

namespace tuneloft::sim {

Q_LOGGING_CATEGORY(lcRouter, "tuneloft.sim.commands")

std::optional<Command> CommandRouter::decode(std::string_view frame)
{
    Json obj;
    try {
        obj = LooseReader::parse(frame);
    } catch (const LooseReader::Error &e) {
        qCWarning(lcRouter) << "unreadable frame:" << e.what();
        return std::nullopt;
    }
    // The empty check also guards obj.begin() below, which has no key to give on an empty object.
    if (!obj.is_object() || obj.empty()) {
        qCWarning(lcRouter) << "frame is not a command object";
        return std::nullopt;
    }
    Command c;
    c.frame = obj;
    const auto send = obj.find("send");
    const auto get = obj.find("get");
    // {'send':{'cmd':'x','n':1}} gives the name x and the whole inner object as value; without a
    // text cmd the frame falls through to the later cases.
    if (send != obj.end() && send->is_object() && send->value("cmd", Json()).is_string()) {
        c.name = (*send)["cmd"].get<std::string>();
        c.value = *send;
    } else if (get != obj.end() && get->is_string()) {
        c.name = get->get<std::string>();
        c.value = obj.value("q", Json(""));
    } else {
        c.name = obj.begin().key();
        c.value = obj.begin().value();
    }
    return c;
}

void CommandRouter::dispatch(std::string_view frame, Peer &peer) const
{
    const std::optional<Command> command = decode(frame);
    if (!command)
        return;
    // Only the name: values may carry keys and passwords.
    qCInfo(lcRouter) << "command" << QString::fromStdString(command->name).left(40);
    for (CommandHandler *handler : m_handlers) {
        try {
            if (handler->handle(*command, peer))
                return;
        } catch (const nlohmann::json::exception &e) {
            // A value of an unexpected type ends this command only, never the simulator.
            qCWarning(lcRouter) << "command" << command->name.c_str() << "failed:" << e.what();
            return;
        }
    }
    qCWarning(lcRouter) << "unknown command" << QString::fromStdString(command->name).left(40);
}

} // namespace tuneloft::sim

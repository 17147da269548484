/*
 * Each handler registered here reads its key's value at once and leaves any effect to a step
 * handed to out.then.
 */
#include "connection/SessionKeys.h"

#include "connection/ServerMessageDispatcher.h"
#include "core/PlayerFeatures.h"
#include "protocol/FrameReader.h"

namespace tuneloft {

// The handlers and their steps keep features as a raw pointer, so it must outlive them.
void addSessionKeys(ServerMessageDispatcher &dispatcher, PlayerFeatures *features, std::function<void()> logout)
{
    using Steps = ServerMessageDispatcher::Steps;
    dispatcher.onKey(10, "servermessage", [logout = std::move(logout)](const wire::Value &v, Steps &out) {
        if (wire::text(v, "servermessage") != QLatin1String("serveroff"))
            return;
        // The step copies logout because the handler keeps its own for later messages.
        out.then([logout] {
            qCInfo(lcDispatch) << "Player Server closed";
            // Calling an empty std::function would throw.
            if (logout)
                logout();
        });
    });
    dispatcher.onKey(20, "chkadmin", [features](const wire::Value &v, Steps &out) {
        const bool accepted = wire::boolean(v, "chkadmin");
        if (features)
            out.then([features, accepted] { features->setAdmin(accepted); });
    });
    dispatcher.onKey(50, "gas", [features](const wire::Value &v, Steps &out) {
        // Converted here, so the step owns its map and needs nothing from v.
        const QVariantMap map = wire::toVariantMap(wire::object(v, "gas"));
        if (features)
            out.then([features, map] { features->setFeatureMap(map); });
    });
}

} // namespace tuneloft

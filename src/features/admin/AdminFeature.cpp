/*
 * Puts the admin screen in the screen table and turns two player messages into AdminController
 * state. A message is handled in two stages: its fields are read, and the changes go into Steps as
 * closures. Flying text is merged into the settings already held, while session info also decides
 * which screen is shown. The controllers are looked up once, when the keys are registered, and the
 * closures keep those plain pointers, so the objects have to outlive the handlers.
 */
#include "features/admin/AdminFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "core/PlayerFeatures.h"
#include "core/Registry.h"
#include "features/admin/AdminController.h"
#include "protocol/FrameReader.h"
#include "shell/Navigator.h"
#include "shell/ScreenTable.h"

#include <optional>

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;

void screens(ScreenTable &table)
{
    using namespace rows;
    // Built from the inside out: the innermost call names the screen and its QML file, and each
    // wrapper adds the gate, the menu entry or the rail entry.
    table.addScreen(withRail(
        withMenu(
            gated(screen(ScreenTable::Admin, "AdminScreen", "features/admin/AdminScreen.qml"), ScreenGate::admin()),
            glyphEntry(130, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Admin"), "verified_user")),
        rail(RailEntry::Right, 0, "admin", "verified_user", QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Admin"))));
}

void flyingText(AdminController *admin, const wire::Value &v, Steps &out)
{
    // Only the fields read are changed; the rest stay as the admin screen has them.
    struct Read
    {
        // An empty optional marks a field that was not read, which a plain false could not be told
        // apart from.
        std::optional<bool> isShow, animation, randomColor;
        std::optional<QVariantList> templates;
    };
    wire::object(v, "flytxt");
    out.readThenApply<Read>(
        [v](Read &r) {
            r.isShow = wire::boolean(wire::member(v, "isShow"), "isShow");
            r.animation = wire::boolean(wire::member(v, "animation"), "animation");
            r.randomColor = wire::boolean(wire::member(v, "random_color"), "random_color");
            r.templates = wire::toVariantList(wire::list(wire::member(v, "templates"), "templates"));
        },
        [admin](const Read &r) {
            // Starts from a copy of the current settings and sets it back once, so the fields
            // change together.
            FlyingTextData data = admin->flyingText();
            if (r.isShow)
                data.isShow = *r.isShow;
            if (r.animation)
                data.animation = *r.animation;
            if (r.randomColor)
                data.random_color = *r.randomColor;
            if (r.templates)
                data.templates = *r.templates;
            admin->setFlyingText(data);
        });
}

void sessionInfo(AdminController *admin, PlayerFeatures *features, Navigator *navigator, const wire::Value &v,
                 Steps &out)
{
    wire::object(v, "sessioninfo");
    const bool on = wire::boolean(wire::member(v, "onoff"), "onoff");
    // Each change is queued before the next field is read, so the steps stand in the order of the
    // reads.
    out.then([admin, on] { admin->setSessionOn(on); });
    const qint64 time = wire::integer(wire::member(v, "sessionofftime"), "sessionofftime");
    out.then([admin, time] { admin->setSessionTime(time); });
    const bool shown = wire::boolean(wire::member(v, "showhide"), "showhide");
    out.then([admin, shown] { admin->setSessionTimeShown(shown); });
    const bool ended = wire::boolean(wire::member(v, "sessionend"), "sessionend");
    out.then([admin, features, navigator, ended] {
        admin->setSessionEnded(ended);
        // Without a PlayerFeatures object the user does not count as an administrator and is
        // navigated.
        if (features && features->admin())
            return; // an administrator stays where they are
        if (admin->sessionEnded())
            navigator->replace(QString::fromLatin1(Navigator::kEndSession));
        else
            navigator->push(QString::fromLatin1(Navigator::kMain));
    });
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    auto *admin = registry.find<AdminController>();
    auto *features = registry.find<PlayerFeatures>();
    auto *navigator = registry.find<Navigator>();
    dispatcher.onKey(30, "flytxt", [admin](const wire::Value &v, Steps &out) { flyingText(admin, v, out); });
    // After the admin flag (20): an administrator is not sent to the session-end screen.
    dispatcher.onKey(40, "sessioninfo", [admin, features, navigator](const wire::Value &v, Steps &out) {
        sessionInfo(admin, features, navigator, v, out);
    });
}

} // namespace

Feature adminFeature()
{
    return {.name = "admin", .screens = screens, .serverKeys = serverKeys};
}

} // namespace tuneloft

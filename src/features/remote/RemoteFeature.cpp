/*
 * Registers the remote control screen, routes the player's state messages into
 * PlayerStateController, and ties that controller to the session's clearing signals. Each key
 * handler converts its value as soon as it is called and appends a step; the controller changes
 * only when that step runs. remoteFeature() bundles the three functions for the caller, and none
 * of them keeps state here.
 */
#include "features/remote/RemoteFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "connection/SessionCoordinator.h"
#include "core/Registry.h"
#include "features/remote/PlayerStateController.h"
#include "protocol/FrameReader.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

void screens(ScreenTable &table)
{
    using namespace rows;
    // QT_TRANSLATE_NOOP only marks the text for extraction under the ScreenTable context. The
    // table receives the source text, so the translation has to be looked up when it is shown.
    table.addScreen(
        withMenu(screen(ScreenTable::RemoteControl, "RemoteControlScreen", "Remote/RemoteControlScreen.qml"),
                 pictureEntry(10, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Home"), "qrc:/assets/images/home.png")));
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // Looked up once and copied into every handler and step, so the controller must be registered
    // before this runs and must outlive them.
    auto *data = registry.find<PlayerStateController>();
    // The current playlist and its index are the playlist feature's keys.
    dispatcher.onKey(100, "audiotracks", [data](const Value &v, Steps &out) {
        // The init-capture converts the value now, while v is at hand; the step carries the result
        // and does not refer to v.
        out.then([data, n = wire::int32(v, "audiotracks")] { data->setAudioTrackCount(n); });
    });
    dispatcher.onKey(110, "cuvol", [data](const Value &v, Steps &out) {
        out.then([data, x = wire::finiteNumber(v, "cuvol")] { data->setVolume(x); });
    });
    dispatcher.onKey(120, "cumute", [data](const Value &v, Steps &out) {
        out.then([data, b = wire::boolean(v, "cumute")] { data->setMuted(b); });
    });
    dispatcher.onKey(130, "curepeat", [data](const Value &v, Steps &out) {
        out.then([data, s = wire::text(v, "curepeat")] { data->setRepeatMode(s); });
    });
    dispatcher.onKey(140, "cuch", [data](const Value &v, Steps &out) {
        out.then([data, s = wire::text(v, "cuch")] { data->setAudioChannel(s); });
    });
    dispatcher.onKey(150, "cuat", [data](const Value &v, Steps &out) {
        out.then([data, n = wire::int32(v, "cuat")] { data->setCurrentAudioTrack(n); });
    });
    dispatcher.onKey(160, "cuoriratio", [data](const Value &v, Steps &out) {
        out.then([data, b = wire::boolean(v, "cuoriratio")] { data->setOriginalRatio(b); });
    });
    dispatcher.onKey(170, "kb", [data](const Value &v, Steps &out) {
        out.then([data, l = wire::toVariantList(wire::list(v, "kb"))] { data->setKeyboardLayouts(l); });
    });
    dispatcher.onKey(190, "playstatechanged", [data](const Value &v, Steps &out) {
        out.then([data, s = wire::text(v, "playstatechanged")] { data->setPlayState(s); });
    });
    // Before the position (210): a new item starts at 0.
    dispatcher.onKey(200, "durationchanged", [data](const Value &v, Steps &out) {
        // Both calls share one step, so the percentage is reset before the new duration is set and
        // no other key's step comes between them.
        out.then([data, d = wire::finiteReal(v, "durationchanged")] {
            data->resetPercent();
            data->setDuration(d);
        });
    });
    dispatcher.onKey(210, "positionchanged", [data](const Value &v, Steps &out) {
        out.then([data, p = wire::finiteReal(v, "positionchanged")] { data->setCurrentPosition(p); });
    });
    // Sets the length alone: unlike durationchanged, it leaves the percentage as it is.
    dispatcher.onKey(220, "duration", [data](const Value &v, Steps &out) {
        out.then([data, d = wire::finiteReal(v, "duration")] { data->setDuration(d); });
    });
}

void session(SessionCoordinator &session, Registry &registry)
{
    auto *data = registry.find<PlayerStateController>();
    // With data as the receiver, Qt drops the connection when either object is destroyed. A lost
    // link clears just the keyboard layouts; logout has a reset of its own.
    QObject::connect(&session, &SessionCoordinator::clearOnLinkLost, data,
                     &PlayerStateController::clearKeyboardLayouts);
    QObject::connect(&session, &SessionCoordinator::clearOnLogout, data, &PlayerStateController::resetOnLogout);
}

} // namespace

Feature remoteFeature()
{
    // Designated initializers must follow the order in which Feature declares its members.
    return {.name = "remote", .screens = screens, .serverKeys = serverKeys, .session = session};
}

} // namespace tuneloft

/*
 * Plugs the equalizer into the app: its screen with a menu and a rail entry, and a handler for the
 * player's "geteq" message. The handler reads the message into local values, then adds a step that
 * puts them into the controller as one model.
 */
#include "features/equalizer/EqualizerFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "features/equalizer/EqualizerController.h"
#include "protocol/FrameReader.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

void screens(ScreenTable &table)
{
    using namespace rows;
    table.addScreen(withRail(
        withMenu(screen(ScreenTable::Equalizer, "EqualizerScreen", "features/equalizer/EqualizerScreen.qml"),
                 glyphEntry(40, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Equalizer"), "equalizer")),
        rail(RailEntry::Left, 2, "equalizer", "equalizer", QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Equalizer"))));
}

void equalizer(EqualizerController *eq, Value v, Steps &out)
{
    // All three are checked before any is stored: the model never shows half a report.
    const wire::List bands = wire::list(wire::at(v, 0, "geteq"), "geteq");
    QList<double> values;
    values.reserve(qsizetype(bands.size()));
    // The number of bands is not held to kBandCount; values beyond the captions get numbered
    // labels from bandLabel().
    for (const Value band : bands)
        values.append(wire::finiteReal(band, "geteq"));
    const double tempo = wire::finiteReal(wire::at(v, 1, "geteq"), "geteq");
    const double key = wire::finiteReal(wire::at(v, 2, "geteq"), "geteq");
    // The step captures its own copies, so it does not need the message when it runs.
    out.then([eq, values = std::move(values), tempo, key] {
        // Starting from the current model keeps the band labels, which this report does not carry.
        EqualizerModel model = eq->model();
        model.bandValues = values;
        model.tempo = tempo;
        model.key = key;
        eq->setModel(model);
    });
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // Looked up once here; the handler keeps the pointer, so the controller must live as long as
    // the handler can run.
    auto *eq = registry.find<EqualizerController>();
    dispatcher.onKey(260, "geteq", [eq](const Value &v, Steps &out) { equalizer(eq, v, out); });
}

} // namespace

Feature equalizerFeature()
{
    return {.name = "equalizer", .screens = screens, .serverKeys = serverKeys};
}

} // namespace tuneloft

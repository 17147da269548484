/*
 * Registers the settings screen with a menu entry and a right-rail entry that share the label
 * "Settings" and the icon name "settings", and hands that registration out as a Feature for the
 * application to run.
 */
#include "features/settings/SettingsFeature.h"

#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    table.addScreen(withRail(
        withMenu(screen(I::Settings, "SettingsScreen", "features/settings/SettingsScreen.qml"),
                 glyphEntry(140, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Settings"), "settings", "#00BCD4")),
        rail(RailEntry::Right, 5, "settings", "settings", QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Settings"),
             true)));
}

} // namespace

Feature settingsFeature()
{
    return {.name = "settings", .screens = screens};
}

} // namespace tuneloft

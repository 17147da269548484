/*
 * Adds the server screens to the screen table: the server list, the logout entry and the two
 * forms. Login and Logout are separate rows over the same QML file, so each has its own menu
 * entry.
 */
#include "features/servers/ServersFeature.h"

#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    table.addScreen(
        withMenu(gated(screen(I::Login, "LoginScreen", "features/servers/LoginScreen.qml", false), ScreenGate::admin()),
                 glyphEntry(120, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Servers"), "computer", "", true)));
    // Built in steps because the logout flag has to be set on both the menu entry and the rail
    // entry before they are copied into the row.
    ScreenRow logout = screen(I::Logout, "LoginScreen", "features/servers/LoginScreen.qml", false);
    MenuEntry logoutMenu = glyphEntry(150, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Logout"), "logout", "#F44336");
    logoutMenu.logout = true;
    RailEntry logoutRail = rail(RailEntry::Left, 5, "logout", "logout",
                                QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Logout"), true);
    logoutRail.logout = true;
    logout.menu = logoutMenu;
    logout.rail = logoutRail;
    table.addScreen(logout);
    // The forms get no menu or rail entry here; they belong to Login's group and lead back to it.
    table.addScreen(backTo(
        inGroup(screen(I::NewServer, "NewServerScreen", "features/servers/NewServerScreen.qml", false), I::Login),
        I::Login));
    table.addScreen(backTo(
        inGroup(screen(I::EditServer, "EditServerScreen", "features/servers/EditServerScreen.qml", false), I::Login),
        I::Login));
}

} // namespace

Feature serversFeature()
{
    return {.name = "servers", .screens = screens};
}

} // namespace tuneloft

/*
 * Keeps the tablet layout's menu selection, panel switches and server form texts, and signals
 * changes to them. Two indices are tracked: the selected screen, and the last one worth returning
 * to, which leaves out the screens listed in isRemembered.
 */
#include "controllers/TabletMainController.h"

namespace tuneloft {

TabletMainController::TabletMainController(QObject *parent)
    : QObject(parent)
{
}

bool TabletMainController::isRemembered(int index)
{
    switch (index) {
    case 10:   // server list
    case 101:  // new server form
    case 102:  // edit server form
    case 103:  // QR scan
    case 1200: // current playlist
    case 112:  // logout
        return false;
    default:
        return true;
    }
}

void TabletMainController::setSelectedMenuIndex(int index)
{
    // Done before the early return below, so the remembered index is brought up to date even when
    // the selection itself is unchanged. Selecting 5 and then 1200 leaves 1200 selected and 5
    // remembered.
    if (isRemembered(index) && index != m_lastContentMenuIndex) {
        m_lastContentMenuIndex = index;
        emit lastContentMenuIndexChanged();
    }
    if (index == m_selectedMenuIndex)
        return;
    m_selectedMenuIndex = index;
    emit selectedMenuIndexChanged();
}

void TabletMainController::setMenuCollapsed(bool v)
{
    if (v == m_menuCollapsed)
        return;
    m_menuCollapsed = v;
    emit menuCollapsedChanged();
}

void TabletMainController::setSidePlaylist(bool v)
{
    if (v == m_sidePlaylist)
        return;
    m_sidePlaylist = v;
    emit sidePlaylistChanged();
}

void TabletMainController::refresh()
{
    // Grows on each call, so listeners see a new value even when nothing else changed.
    ++m_revision;
    emit refreshed();
}

void TabletMainController::setNewServerFields(const QString &name, const QString &ip, const QString &port)
{
    // All fields are stored before the one signal, so listeners never see a half-updated form.
    m_newServerName = name;
    m_newServerIP = ip;
    m_newServerPort = port;
    emit newServerChanged();
}

void TabletMainController::setEditServerFields(const QString &id, const QString &name, const QString &ip,
                                               const QString &port)
{
    m_editServerID = id;
    m_editServerName = name;
    m_editServerIP = ip;
    m_editServerPort = port;
    emit editServerChanged();
}

} // namespace tuneloft

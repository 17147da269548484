#include "shell/ShellController.h"

namespace tuneloft {

ShellController::ShellController(QObject *parent)
    : QObject(parent)
    , m_screens(new ScreenTable(this))
{
    // A screen added to the table while its index is selected shows at once.
    connect(m_screens, &ScreenTable::rowsChanged, this, &ShellController::selectedScreenChanged);
}

void ShellController::setSelectedMenuIndex(int index)
{
    if (isRemembered(index) && index != m_lastContentMenuIndex) {
        m_lastContentMenuIndex = index;
        emit lastContentMenuIndexChanged();
    }
    if (index == m_selectedMenuIndex)
        return;
    m_selectedMenuIndex = index;
    emit selectedMenuIndexChanged();
    emit selectedScreenChanged();
}

void ShellController::setMenuCollapsed(bool v)
{
    if (v == m_menuCollapsed)
        return;
    m_menuCollapsed = v;
    emit menuCollapsedChanged();
}

void ShellController::setSidePlaylist(bool v)
{
    if (v == m_sidePlaylist)
        return;
    m_sidePlaylist = v;
    emit sidePlaylistChanged();
}

} // namespace tuneloft

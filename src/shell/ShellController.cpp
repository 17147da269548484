/*
 * Holds the selected index and the shell's flags, and signals when they change. What an index
 * means is asked of the screen table each time, so nothing about a screen is cached here. Going
 * back passes through show() and so follows the same remember rule as any other selection.
 */
#include "shell/ShellController.h"

namespace tuneloft {

ShellController::ShellController(QObject *parent)
    : QObject(parent)
    , m_screens(new ScreenTable(this))
{
    // A screen added to the table while its index is selected shows at once.
    connect(m_screens, &ScreenTable::rowsChanged, this, &ShellController::selectedScreenChanged);
}

void ShellController::show(int index)
{
    if (isRemembered(index) && index != m_lastContentMenuIndex) {
        m_lastContentMenuIndex = index;
        // Listeners still see the old selected index at this point.
        emit lastContentMenuIndexChanged();
    }
    if (index == m_selectedMenuIndex)
        return;
    m_selectedMenuIndex = index;
    emit selectedMenuIndexChanged();
    emit selectedScreenChanged();
}

bool ShellController::back()
{
    const int target = backTarget();
    if (target < 0)
        return false;
    show(target);
    return true;
}

void ShellController::offerBack(QObject *by, bool offered)
{
    if (!by || offered == m_backOffers.contains(by))
        return;
    const bool before = backOffered();
    if (offered) {
        m_backOffers.append(by);
        // The connection outlives a withdrawn offer, so a second offer by the same object would
        // connect again without the unique flag.
        connect(by, &QObject::destroyed, this, &ShellController::withdrawBack, Qt::UniqueConnection);
    } else {
        m_backOffers.removeOne(by);
    }
    // With two objects offering, the first withdrawal changes nothing for listeners; the second
    // one signals.
    if (backOffered() != before)
        emit backOfferedChanged();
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

#include "moc_ShellController.cpp"

#pragma once

#include "core/Registry.h"
#include "shell/ScreenTable.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Which screen the main area shows, and the shell's own flags.
class ShellController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(ShellController)

    Q_PROPERTY(int selectedMenuIndex READ selectedMenuIndex WRITE setSelectedMenuIndex NOTIFY selectedMenuIndexChanged)
    Q_PROPERTY(int lastContentMenuIndex READ lastContentMenuIndex NOTIFY lastContentMenuIndexChanged)
    Q_PROPERTY(bool menuCollapsed READ menuCollapsed WRITE setMenuCollapsed NOTIFY menuCollapsedChanged)
    Q_PROPERTY(bool sidePlaylist READ sidePlaylist WRITE setSidePlaylist NOTIFY sidePlaylistChanged)
    // The first index of the menu row that is highlighted for the selected index, -1 for none.
    Q_PROPERTY(int selectedMenuGroup READ selectedMenuGroup NOTIFY selectedMenuIndexChanged)
    // What the main area shows for the selected index.
    Q_PROPERTY(QUrl selectedScreenSource READ selectedScreenSource NOTIFY selectedScreenChanged)
    Q_PROPERTY(QString selectedScreenName READ selectedScreenName NOTIFY selectedScreenChanged)
    Q_PROPERTY(tuneloft::ScreenTable *screens READ screens CONSTANT)

public:
    explicit ShellController(QObject *parent);

    ScreenTable *screens() const { return m_screens; }
    // Whether an index may become the last content screen (the screen table says).
    bool isRemembered(int index) const { return m_screens->isRemembered(index); }

    int selectedMenuIndex() const { return m_selectedMenuIndex; }
    void setSelectedMenuIndex(int index);
    int lastContentMenuIndex() const { return m_lastContentMenuIndex; }

    bool menuCollapsed() const { return m_menuCollapsed; }
    void setMenuCollapsed(bool v);
    bool sidePlaylist() const { return m_sidePlaylist; }
    void setSidePlaylist(bool v);
    int selectedMenuGroup() const { return m_screens->menuGroup(m_selectedMenuIndex); }
    QUrl selectedScreenSource() const { return m_screens->screenSource(m_selectedMenuIndex); }
    QString selectedScreenName() const { return m_screens->screenName(m_selectedMenuIndex); }
    Q_INVOKABLE void toggleMenu() { setMenuCollapsed(!m_menuCollapsed); }
    Q_INVOKABLE void toggleSidePlaylist() { setSidePlaylist(!m_sidePlaylist); }

signals:
    void selectedMenuIndexChanged();
    void lastContentMenuIndexChanged();
    void menuCollapsedChanged();
    void sidePlaylistChanged();
    void selectedScreenChanged();

private:
    int m_selectedMenuIndex = 10;
    int m_lastContentMenuIndex = 0;
    bool m_menuCollapsed = true;
    bool m_sidePlaylist = false;
    ScreenTable *m_screens;
};

} // namespace tuneloft

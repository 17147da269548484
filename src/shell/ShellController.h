#pragma once

#include "core/Registry.h"
#include "shell/ScreenTable.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Which screen the main area shows, and the shell's own flags. QML and C++ navigate alike,
// through show() and back().
class ShellController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(ShellController)

    Q_PROPERTY(int selectedMenuIndex READ selectedMenuIndex NOTIFY selectedMenuIndexChanged)
    Q_PROPERTY(int lastContentMenuIndex READ lastContentMenuIndex NOTIFY lastContentMenuIndexChanged)
    Q_PROPERTY(bool menuCollapsed READ menuCollapsed WRITE setMenuCollapsed NOTIFY menuCollapsedChanged)
    Q_PROPERTY(bool sidePlaylist READ sidePlaylist WRITE setSidePlaylist NOTIFY sidePlaylistChanged)
    // The first index of the menu row that is highlighted for the selected index, -1 for none.
    Q_PROPERTY(int selectedMenuGroup READ selectedMenuGroup NOTIFY selectedMenuIndexChanged)
    // What the main area shows for the selected index.
    Q_PROPERTY(QUrl selectedScreenSource READ selectedScreenSource NOTIFY selectedScreenChanged)
    Q_PROPERTY(QString selectedScreenName READ selectedScreenName NOTIFY selectedScreenChanged)
    // Where back() leads from the selected screen (the screen table says), -1 for nowhere.
    Q_PROPERTY(int backTarget READ backTarget NOTIFY selectedScreenChanged)
    // Whether a shown screen offers a way back now (its arrow shows): the mouse's back button
    // acts only then, as the keys do.
    Q_PROPERTY(bool backOffered READ backOffered NOTIFY backOfferedChanged)
    Q_PROPERTY(tuneloft::ScreenTable *screens READ screens CONSTANT)

public:
    explicit ShellController(QObject *parent);

    ScreenTable *screens() const { return m_screens; }
    // Whether an index may become the last content screen (the screen table says).
    bool isRemembered(int index) const { return m_screens->isRemembered(index); }

    int selectedMenuIndex() const { return m_selectedMenuIndex; }
    int lastContentMenuIndex() const { return m_lastContentMenuIndex; }
    // Selects the screen of a menu index; a remembered index also becomes the last content
    // screen, even when it is already selected.
    Q_INVOKABLE void show(int index);
    // Shows the selected screen's back target; false (and nothing moves) when it has none.
    Q_INVOKABLE bool back();
    int backTarget() const { return m_screens->backTarget(m_selectedMenuIndex); }

    bool backOffered() const { return !m_backOffers.isEmpty(); }
    // A screen's back keys say whether they act now; an offer ends with its object.
    Q_INVOKABLE void offerBack(QObject *by, bool offered);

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
    void backOfferedChanged();

private:
    void withdrawBack(QObject *by) { offerBack(by, false); }

    // The server list until a session opens.
    int m_selectedMenuIndex = ScreenTable::Login;
    int m_lastContentMenuIndex = 0;
    bool m_menuCollapsed = true;
    bool m_sidePlaylist = false;
    ScreenTable *m_screens;
    QList<QObject *> m_backOffers;
};

} // namespace tuneloft

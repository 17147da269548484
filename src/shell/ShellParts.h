#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The QML files of the module that are loaded by address rather than by type, so that each is
// compiled when it is first shown instead of for the first frame. QML names them by these
// properties, which qmllint checks; a test checks that every file is in the module.
class ShellParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The routes' screens.
    Q_PROPERTY(QUrl splashScreen READ splashScreen CONSTANT)
    Q_PROPERTY(QUrl mainScreen READ mainScreen CONSTANT)
    Q_PROPERTY(QUrl sessionEndScreen READ sessionEndScreen CONSTANT)
    // What the wide layouts show only while connected, and the desktop's card.
    Q_PROPERTY(QUrl tabletMenu READ tabletMenu CONSTANT)
    Q_PROPERTY(QUrl sidePanel READ sidePanel CONSTANT)
    Q_PROPERTY(QUrl tabletBottomBar READ tabletBottomBar CONSTANT)
    Q_PROPERTY(QUrl shadowCard READ shadowCard CONSTANT)
    Q_PROPERTY(QUrl playlistScreen READ playlistScreen CONSTANT)
    // What the main area shows for a screen that is not built yet.
    Q_PROPERTY(QUrl placeholderScreen READ placeholderScreen CONSTANT)
    Q_PROPERTY(QUrl powerOffDialog READ powerOffDialog CONSTANT)
    // The web views: only the screens that show a page load the web engine.
    Q_PROPERTY(QUrl embeddedVideo READ embeddedVideo CONSTANT)
    Q_PROPERTY(QUrl tvModeView READ tvModeView CONSTANT)

public:
    enum Part {
        SplashScreen,
        MainScreen,
        SessionEndScreen,
        TabletMenu,
        SidePanel,
        TabletBottomBar,
        ShadowCard,
        PlaylistScreen,
        PlaceholderScreen,
        PowerOffDialog,
        EmbeddedVideo,
        TvModeView,
    };

    using QObject::QObject;

    static QList<Part> all();
    // Its path inside the module ("shell/TabletMenu.qml").
    static QString file(Part part);
    static QUrl url(Part part) { return moduleUrl(file(part)); }

    // The address of a file of the module by its path inside it, and whether it is there.
    static QUrl moduleUrl(const QString &path);
    static bool inModule(const QString &path);

    QUrl splashScreen() const { return url(SplashScreen); }
    QUrl mainScreen() const { return url(MainScreen); }
    QUrl sessionEndScreen() const { return url(SessionEndScreen); }
    QUrl tabletMenu() const { return url(TabletMenu); }
    QUrl sidePanel() const { return url(SidePanel); }
    QUrl tabletBottomBar() const { return url(TabletBottomBar); }
    QUrl shadowCard() const { return url(ShadowCard); }
    QUrl playlistScreen() const { return url(PlaylistScreen); }
    QUrl placeholderScreen() const { return url(PlaceholderScreen); }
    QUrl powerOffDialog() const { return url(PowerOffDialog); }
    QUrl embeddedVideo() const { return url(EmbeddedVideo); }
    QUrl tvModeView() const { return url(TvModeView); }
};

} // namespace tuneloft

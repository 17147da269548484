/*
 * Maps each part to the path of its QML file and turns such paths into module addresses. One table
 * serves both the listing of parts and the lookup of a file. Building an address does not check
 * that the file exists; that is a separate question.
 */
#include "shell/ShellParts.h"

#include <QFile>

namespace tuneloft {

namespace {

struct PartFile
{
    ShellParts::Part part;
    const char *file;
};

// A new part needs a row here: without one file() returns an empty string and url() yields just
// the module's root.
constexpr PartFile kPartFiles[] = {
    {ShellParts::SplashScreen, "shell/SplashScreen.qml"},
    {ShellParts::MainScreen, "shell/MainScreen.qml"},
    {ShellParts::SessionEndScreen, "shell/SessionEndScreen.qml"},
    {ShellParts::TabletMenu, "shell/TabletMenu.qml"},
    {ShellParts::SidePanel, "shell/SidePanel.qml"},
    {ShellParts::TabletBottomBar, "shell/TabletBottomBar.qml"},
    {ShellParts::ShadowCard, "Core/ui/widgets/ShadowCard.qml"},
    {ShellParts::PlaylistScreen, "Playlist/PlaylistScreen.qml"},
    {ShellParts::PlaceholderScreen, "shell/PlaceholderScreen.qml"},
    {ShellParts::PowerOffDialog, "Remote/PowerOffDialog.qml"},
    {ShellParts::EmbeddedVideo, "Playback/EmbeddedVideo.qml"},
    {ShellParts::TvModeView, "Playback/TvModeView.qml"},
};

} // namespace

QList<ShellParts::Part> ShellParts::all()
{
    QList<Part> parts;
    for (const PartFile &p : kPartFiles)
        parts << p.part;
    return parts;
}

QString ShellParts::file(Part part)
{
    for (const PartFile &p : kPartFiles)
        if (p.part == part)
            return QString::fromLatin1(p.file);
    return {};
}

QUrl ShellParts::moduleUrl(const QString &path)
{
    return QUrl(QStringLiteral("qrc:/Tuneloft/") + path);
}

bool ShellParts::inModule(const QString &path)
{
    // QFile reads resources under ":/" where a URL says "qrc:/", so this prefix and the one in
    // moduleUrl() must name the same folder.
    return QFile::exists(QStringLiteral(":/Tuneloft/") + path);
}

} // namespace tuneloft

#include "moc_ShellParts.cpp"

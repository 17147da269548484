/*
 * Carries a launch request through the start of the remote and takes the requests of later starts
 * while it runs. The channel listens from construction on, but its handler is set in
 * connectionReady(), so a request that comes in between waits. applyLaunchRequest() and
 * takeRequest() both look a server up by name in ServerListModel; the first makes it the default
 * for the coming connection, the second selects it on the Connection that already exists.
 * refuseConnectName() makes the same check on the store file and needs no session.
 */
#include "desktop/DesktopSession.h"

#include "connection/Connection.h"
#include "core/Registry.h"
#include "desktop/MprisService.h"
#include "features/servers/ServerList.h"
#include "features/servers/ServerListModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QQuickWindow>

#include <cstdio>

// Debug messages are off at this level, so "first frame" appears only when the logging rules
// enable debug for tuneloft.desktop.
Q_LOGGING_CATEGORY(lcDesktop, "tuneloft.desktop", QtInfoMsg)

namespace tuneloft {

DesktopSession::DesktopSession(Registry &registry, LaunchRequest launch, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
    , m_launch(std::move(launch))
{
    if (m_launch.singleInstance)
        m_channel.listen();
}

// Compares exactly, case included: with Den, Loft and Loft stored, "Loft" gives row 1 and "loft"
// gives -1.
int DesktopSession::rowOfName(const ServerListModel &servers, const QString &name)
{
    const QList<ServerItem> &list = servers.servers();
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row).serverName == name)
            return row;
    }
    return -1;
}

namespace {

QStringList namesOf(const ServerListModel &servers)
{
    QStringList names;
    for (const ServerItem &s : servers.servers())
        names.append(s.serverName);
    return names;
}

} // namespace

QString DesktopSession::unknownServerText(const QStringList &names, const QString &name)
{
    if (names.isEmpty())
        return tr("No stored server is named \"%1\"; no servers are stored yet.").arg(name);
    return tr("No stored server is named \"%1\". Stored servers: %2").arg(name, names.join(QStringLiteral(", ")));
}

std::optional<QString> DesktopSession::refuseConnectName(const QString &directory, const QString &name)
{
    // Only read: a remote already running on this data may be writing it.
    QStringList names;
    // A missing file, or one without "serverlist", leaves the names empty, so the name is refused;
    // a file that cannot be opened or parsed gives no refusal.
    QFile file(QDir(directory).filePath(QStringLiteral("store.json")));
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        // The last argument turns exceptions off: broken JSON yields a discarded value, which then
        // fails is_object().
        const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (!doc.is_object())
            return std::nullopt;
        if (auto it = doc.find("serverlist"); it != doc.end()) {
            try {
                for (const ServerItem &s : ServerList::fromMap(*it).servers)
                    names.append(s.serverName);
            } catch (const TypeError &) {
                return std::nullopt;
            }
        }
    }
    if (names.contains(name))
        return std::nullopt;
    return unknownServerText(names, name);
}

bool DesktopSession::applyLaunchRequest()
{
    if (m_launch.connectName.isEmpty())
        return true;
    auto *servers = m_registry.find<ServerListModel>();
    const int row = rowOfName(*servers, m_launch.connectName);
    if (row < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(unknownServerText(namesOf(*servers), m_launch.connectName)));
        QCoreApplication::exit(1);
        return false;
    }
    // The connection starts with the server it finds remembered.
    servers->setDefaultServer(servers->serverAt(row));
    return true;
}

void DesktopSession::attachWindow(QQuickWindow *window)
{
    m_window = window;
    // For scripts that start the remote and wait until it shows.
    connect(
        window, &QQuickWindow::frameSwapped, this, [] { qCDebug(lcDesktop) << "first frame"; },
        Qt::SingleShotConnection);
}

void DesktopSession::connectionReady()
{
    auto *mpris = m_registry.find<MprisService>();
    mpris->setRaiseWindow([this] { raiseWindow(); });
    mpris->start();
    // Comes last because setHandler() answers waiting requests at once, and takeRequest() then
    // raises the window and may look up the Connection.
    m_channel.setHandler([this](const LaunchRequest &request) { return takeRequest(request); });
}

void DesktopSession::raiseWindow()
{
    if (!m_window)
        return;
    // Showing a minimised window also brings the connection back (the life cycle's rule).
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

InstanceChannel::Reply DesktopSession::takeRequest(const LaunchRequest &request)
{
    // Done before the name is checked, so an unknown name still brings the window up while the
    // second start gets exit code 1.
    raiseWindow();
    if (request.connectName.isEmpty())
        return {};
    auto *servers = m_registry.find<ServerListModel>();
    const int row = rowOfName(*servers, request.connectName);
    if (row < 0)
        return {1, unknownServerText(namesOf(*servers), request.connectName)};
    // What the server list's Connect does.
    auto *connection = m_registry.find<Connection>();
    connection->selectServer(row);
    connection->wsConnect();
    return {};
}

} // namespace tuneloft

#include "moc_DesktopSession.cpp"

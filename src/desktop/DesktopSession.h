#pragma once

#include "desktop/CommandLine.h"
#include "desktop/InstanceChannel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QQuickWindow;

namespace tuneloft {

class Registry;
class ServerListModel;

// The host's part of a start on a desktop: the request of the command line, the window a
// second start raises, and the desktop's media controls once the connection stands.
class DesktopSession : public QObject
{
    Q_OBJECT

public:
    DesktopSession(Registry &registry, LaunchRequest launch, QObject *parent = nullptr);

    // Once the store is read, before the window: a --connect name picks the server the
    // connection starts with. An unknown name ends the start with the names there are.
    bool applyLaunchRequest();
    void attachWindow(QQuickWindow *window);
    // Once the connection controller stands.
    void connectionReady();
    void raiseWindow();

    // The row of the first server of that name, -1 for none.
    static int rowOfName(const ServerListModel &servers, const QString &name);
    static QString unknownServerText(const QStringList &storedNames, const QString &name);
    // Before the application object, which needs a display: why a --connect name cannot be
    // taken, read from the store in `directory` without changing anything there. Nothing when
    // the name is stored, or when the store cannot tell (the start then checks again).
    Q_DECL_EXPORT static std::optional<QString> refuseConnectName(const QString &directory, const QString &name);

private:
    InstanceChannel::Reply takeRequest(const LaunchRequest &request);

    Registry &m_registry;
    LaunchRequest m_launch;
    InstanceChannel m_channel;
    QPointer<QQuickWindow> m_window;
};

} // namespace tuneloft

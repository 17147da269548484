#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace tuneloft {

class Connection;

// Reconnects when the window comes back and drops the connection when it is hidden.
// On a desktop "hidden" is the window being hidden or minimised; a focus change is neither.
// A user who keeps the link while minimised (for the desktop's media controls) has a
// minimised window count as shown.
class LifeCycleController : public QObject
{
    Q_OBJECT
public:
    explicit LifeCycleController(QObject *parent);

    void attachWindow(QWindow *window);
    // The connection is made after this controller, once the stored secrets are read.
    void setConnection(Connection *connection);
    // Asked at each visibility change; none: a minimised window is hidden.
    void setStayConnectedMinimised(std::function<bool()> stay) { m_stayConnectedMinimised = std::move(stay); }
    // Feeds one visibility change; public so that the rule can be tested without a window.
    void onVisibilityChanged(QWindow::Visibility visibility);

signals:
    void resumed();
    void hidden();

private:
    void handleResumed();
    void handleHidden();

    QPointer<QWindow> m_window;
    QPointer<Connection> m_connection;
    std::function<bool()> m_stayConnectedMinimised;
    bool m_isHidden = false;
};

} // namespace tuneloft

#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace tuneloft {

class Connection;

// Reconnects when the window comes back and drops the connection when it is hidden.
// On a desktop "hidden" is the window being hidden or minimised; a focus change is neither.
class LifeCycleController : public QObject
{
    Q_OBJECT
public:
    explicit LifeCycleController(QObject *parent);

    void attachWindow(QWindow *window);
    // The connection is made after this controller, once the stored secrets are read.
    void setConnection(Connection *connection);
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
    bool m_isHidden = false;
};

} // namespace tuneloft

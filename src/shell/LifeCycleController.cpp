/*
 * Turns window visibility into two states, shown and hidden, and acts only when the state flips:
 * hiding drops the connection, returning asks for it again. Window and connection may be attached
 * in either order, or be absent.
 */
#include "shell/LifeCycleController.h"

#include "connection/Connection.h"

namespace tuneloft {

LifeCycleController::LifeCycleController(QObject *parent)
    : QObject(parent)
{
}

void LifeCycleController::setConnection(Connection *connection)
{
    m_connection = connection;
}

void LifeCycleController::attachWindow(QWindow *window)
{
    // Otherwise the previous window would go on driving the state.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &LifeCycleController::onVisibilityChanged);
}

void LifeCycleController::onVisibilityChanged(QWindow::Visibility visibility)
{
    const bool minimisedCounts = !(m_stayConnectedMinimised && m_stayConnectedMinimised());
    const bool nowHidden = visibility == QWindow::Hidden || (visibility == QWindow::Minimized && minimisedCounts);
    // Going from minimised to hidden, for example, must not disconnect a second time.
    if (nowHidden == m_isHidden)
        return;
    m_isHidden = nowHidden;
    if (nowHidden)
        handleHidden();
    else
        handleResumed();
}

void LifeCycleController::handleResumed()
{
    // The system overlays have no desktop counterpart.
    emit resumed();
    if (m_connection)
        m_connection->wsConnect();
}

void LifeCycleController::handleHidden()
{
    // Slots connected directly run before the link is dropped.
    emit hidden();
    if (m_connection)
        m_connection->disconnectFromServer();
}

} // namespace tuneloft

#include "moc_LifeCycleController.cpp"

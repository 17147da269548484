#include "connection/ReconnectController.h"

#include "connection/Connection.h"
#include "shell/LifeCycleController.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcReconnect, "tuneloft.connection.reconnect")

namespace tuneloft {

namespace {
constexpr int kCountdownTickMs = 250;
}

ReconnectController::ReconnectController(Connection *connection, LifeCycleController *lifeCycle, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
    m_retryTimer.setSingleShot(true);
    // The countdown shows whole seconds: a coarse timer would say 61 s for a minute.
    m_retryTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_retryTimer, &QTimer::timeout, this, &ReconnectController::retryNow);
    m_countdown.setInterval(kCountdownTickMs);
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        if (m_retryTimer.isActive())
            emit changed();
        else
            m_countdown.stop();
    });
    if (lifeCycle) {
        // A hidden window has no link to keep; showing it again reconnects by itself.
        connect(lifeCycle, &LifeCycleController::hidden, this, [this] {
            m_windowShown = false;
            stopRetrying();
        });
        connect(lifeCycle, &LifeCycleController::resumed, this, [this] { m_windowShown = true; });
    }
    if (!m_connection)
        return;
    connect(m_connection, &Connection::linkLost, this, &ReconnectController::linkLost);
    connect(m_connection, &Connection::retryFailed, this, &ReconnectController::retryFailed);
    connect(m_connection, &Connection::connectionEstablished, this, [this] {
        m_upFor.start();
        clear();
    });
    // The user took over: another pick, a Connect, a logout.
    connect(m_connection, &Connection::attemptStarted, this, &ReconnectController::clear);
    connect(m_connection, &Connection::loggedOut, this, &ReconnectController::clear);
}

QString ReconnectController::retryText() const
{
    if (m_trying)
        return tr("Reconnecting to %1\u2026").arg(m_serverName);
    if (!m_retryTimer.isActive())
        return {};
    const int remaining = std::min(m_retryTimer.remainingTime(), m_retryTimer.interval());
    const int seconds = std::max(1, (remaining + 999) / 1000);
    return tr("Reconnecting to %1 in %2 s").arg(m_serverName, QString::number(seconds));
}

void ReconnectController::linkLost(const QString &serverName, const QString &text, bool retry)
{
    m_serverName = serverName;
    m_lossText = text;
    m_lastTryText.clear();
    m_shown = true;
    m_trying = false;
    // A link that stayed up a while starts again from the shortest pause; one lost again at
    // once goes on from where the last losses left off, so a server that drops every link
    // is not asked every second.
    if (m_nextDelayMs == 0 || !m_upFor.isValid() || m_upFor.elapsed() >= m_backoff.maxMs)
        m_nextDelayMs = m_backoff.firstMs;
    if (retry && m_windowShown && m_connection)
        scheduleRetry();
    else
        stopRetrying();
    emit changed();
}

void ReconnectController::scheduleRetry()
{
    const int delay = std::min(m_nextDelayMs, m_backoff.maxMs);
    m_nextDelayMs = std::min(delay * 2, m_backoff.maxMs);
    m_trying = false;
    m_retryTimer.start(delay);
    m_countdown.start();
    qCInfo(lcReconnect) << "trying again in" << delay << "ms";
    emit retryScheduled(delay);
    emit changed();
}

void ReconnectController::retryNow()
{
    m_countdown.stop();
    if (!m_connection)
        return;
    m_trying = true;
    emit changed();
    m_connection->retryConnect();
}

void ReconnectController::retryFailed(const QString &reason, bool final)
{
    if (!m_trying)
        return; // cancelled while the try ran
    m_lastTryText = reason;
    m_trying = false;
    if (final || !m_windowShown)
        stopRetrying();
    else
        scheduleRetry();
    emit changed();
}

void ReconnectController::cancel()
{
    stopRetrying();
}

void ReconnectController::dismiss()
{
    clear();
}

void ReconnectController::stopRetrying()
{
    const bool was = isRetrying();
    m_retryTimer.stop();
    m_countdown.stop();
    if (m_trying && m_connection)
        m_connection->abandonRetries();
    m_trying = false;
    if (was)
        emit changed();
}

void ReconnectController::clear()
{
    m_retryTimer.stop();
    m_countdown.stop();
    if (m_trying && m_connection)
        m_connection->abandonRetries();
    m_trying = false;
    m_shown = false;
    m_lossText.clear();
    m_lastTryText.clear();
    emit changed();
}

} // namespace tuneloft

#include "moc_ReconnectController.cpp"

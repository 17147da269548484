#pragma once

#include "core/Registry.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class LifeCycleController;
class Connection;

// After a lost link: says on the server list what happened and tries the same server again,
// waiting longer after each failed try, while the window is shown. A logout, a server that
// was switched off, another pick, a hidden window or Cancel stop it.
class ReconnectController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(ReconnectController)
    // Whether the notice is shown, and what it says.
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString lossText READ lossText NOTIFY changed)
    Q_PROPERTY(bool retrying READ isRetrying NOTIFY changed)
    // "Reconnecting to NAME in 4 s", or that the try runs; empty when not retrying.
    Q_PROPERTY(QString retryText READ retryText NOTIFY changed)
    // Why the last try failed, in plain words; empty before the first.
    Q_PROPERTY(QString lastTryText READ lastTryText NOTIFY changed)
public:
    // Pauses between tries: the first, doubled after each failure, never more than the last.
    struct Backoff
    {
        int firstMs = 1000;
        int maxMs = 30000;
    };

    ReconnectController(Connection *connection, LifeCycleController *lifeCycle, QObject *parent);

    bool isShown() const { return m_shown; }
    QString lossText() const { return m_lossText; }
    bool isRetrying() const { return m_retryTimer.isActive() || m_trying; }
    QString retryText() const;
    QString lastTryText() const { return m_lastTryText; }

    // Stops trying; what was lost stays said.
    Q_INVOKABLE void cancel();
    // Hides the notice (and stops trying).
    Q_INVOKABLE void dismiss();

    void setBackoff(const Backoff &backoff) { m_backoff = backoff; }

signals:
    void changed();
    // A try is due in delayMs.
    void retryScheduled(int delayMs);

private:
    void linkLost(const QString &serverName, const QString &text, bool retry);
    void scheduleRetry();
    void retryNow();
    void retryFailed(const QString &reason, bool final);
    void stopRetrying();
    void clear();

    QPointer<Connection> m_connection;
    Backoff m_backoff;
    QTimer m_retryTimer;
    QTimer m_countdown; // redraws the seconds left
    QElapsedTimer m_upFor;
    int m_nextDelayMs = 0;
    bool m_windowShown = true;
    bool m_shown = false;
    bool m_trying = false;
    QString m_serverName;
    QString m_lossText;
    QString m_lastTryText;
};

} // namespace tuneloft

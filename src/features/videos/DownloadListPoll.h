#pragma once

#include "connection/SendCommand.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tuneloft {

class AppSettings;
class ShellController;

// The download list, asked for while its screen shows: once when it is shown (its button, back,
// a reconnect returning to it), then every second until another screen is.
class DownloadListPoll : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;

    DownloadListPoll(SendCommand send, ShellController *shell, AppSettings *settings, QObject *parent);

    // Asks for the list now, then every second while the download screen shows.
    void start();
    bool polling() const { return m_timer.isActive(); }

private:
    void followScreen();
    void poll();
    bool sendRequest();

    SendCommand m_send;
    QPointer<ShellController> m_shell;
    QPointer<AppSettings> m_settings;
    QTimer m_timer;
};

} // namespace tuneloft

/*
 * Requests the download list repeatedly while the download screen is the selected one. A change of
 * the shell's selected index starts or stops the timer, and each tick checks the index again
 * before sending. The shell and the settings are held by QPointer, so both can disappear first.
 */
#include "features/videos/DownloadListPoll.h"

#include "features/videos/VideoCommands.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"

namespace tuneloft {

DownloadListPoll::DownloadListPoll(SendCommand send, ShellController *shell, AppSettings *settings, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_shell(shell)
    , m_settings(settings)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadListPoll::poll);
    if (m_shell)
        connect(m_shell, &ShellController::selectedMenuIndexChanged, this, &DownloadListPoll::followScreen);
}

// The first request goes out at once instead of after the first interval. If another screen is
// showing, the first tick stops the timer.
void DownloadListPoll::start()
{
    // One poll at a time: a second start would only double the requests.
    if (m_timer.isActive())
        return;
    sendRequest();
    m_timer.start();
}

void DownloadListPoll::followScreen()
{
    if (m_shell->selectedMenuIndex() == ScreenTable::YtDownload)
        start();
    else
        m_timer.stop();
}

void DownloadListPoll::poll()
{
    if (m_shell && m_shell->selectedMenuIndex() == ScreenTable::YtDownload)
        sendRequest();
    else
        m_timer.stop();
}

// The admin key is read for each request, so a changed key is used from the next tick.
bool DownloadListPoll::sendRequest()
{
    const QString adminKey = m_settings ? m_settings->settings().adminkey : QString();
    return m_send && m_send(protocol::ytDownloadList(adminKey));
}

} // namespace tuneloft

#include "moc_DownloadListPoll.cpp"

/*
 * Hands a video over to the screen that plays it: address, titles and return index are stored
 * first, each announced only when it differs, and the shell shows the screen last. Channel and
 * online videos share this path and differ in the online title and the target screen. A network
 * file leaves this state alone and goes to the file controller instead.
 */
#include "features/playback/VideoScreenOpener.h"

#include "features/playback/LocalFileController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

namespace tuneloft {

VideoScreenOpener::VideoScreenOpener(ShellController *shell, LocalFileController *files, int returnMenuIndex,
                                     QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_files(files)
    , m_returnMenuIndex(returnMenuIndex)
{
}

void VideoScreenOpener::open(const QString &url, const QString &title, int returnIndex, int screen)
{
    setCurrentUrl(url);
    if (m_title != title) {
        m_title = title;
        emit titleChanged();
    }
    if (m_returnMenuIndex != returnIndex) {
        m_returnMenuIndex = returnIndex;
        emit returnMenuIndexChanged();
    }
    // Comes last, so that a screen built by this call finds the new address, titles and return
    // index in place.
    if (m_shell)
        m_shell->show(screen);
}

void VideoScreenOpener::openChannelVideo(const QString &url, const QString &title, int returnIndex)
{
    // Drops what an earlier online video left behind.
    setOnlineTitle({});
    open(url, title, returnIndex, ScreenTable::ChannelVideo);
}

void VideoScreenOpener::openOnlineVideo(const QString &url, const QString &title, int returnIndex)
{
    // The search result's title is the embedded video's own: shown instead of "YouTube Video".
    setOnlineTitle(title);
    open(url, title, returnIndex, ScreenTable::OnlineVideo);
}

void VideoScreenOpener::playNetworkFile(const QString &folder, const QString &name, const QString &fullPath)
{
    if (m_files)
        m_files->selectNetworkFile(folder, name, fullPath);
    if (m_shell)
        m_shell->show(ScreenTable::NetworkVideoPlayer);
}

void VideoScreenOpener::setCurrentUrl(const QString &url)
{
    if (m_currentUrl == url)
        return;
    m_currentUrl = url;
    emit currentUrlChanged();
}

void VideoScreenOpener::setOnlineTitle(const QString &title)
{
    // Both titles are announced through titleChanged, so a listener has to read both again.
    if (m_onlineTitle == title)
        return;
    m_onlineTitle = title;
    emit titleChanged();
}

} // namespace tuneloft

#pragma once

#include <QObject>
#include <QString>

namespace tuneloft {

class LocalFileController;
class ShellController;

// Where other screens send a video: keeps what the video screen is to play, its titles and the
// screen that leaving it selects, and shows the screen.
class VideoScreenOpener : public QObject
{
    Q_OBJECT

public:
    VideoScreenOpener(ShellController *shell, LocalFileController *files, int returnMenuIndex,
                      QObject *parent = nullptr);

    QString currentUrl() const { return m_currentUrl; }
    QString title() const { return m_title; }
    // The online video's own title, as its search result named it; empty for a channel.
    QString onlineTitle() const { return m_onlineTitle; }
    int returnMenuIndex() const { return m_returnMenuIndex; }

    void openChannelVideo(const QString &url, const QString &title, int returnIndex);
    void openOnlineVideo(const QString &url, const QString &title, int returnIndex);
    void playNetworkFile(const QString &folder, const QString &name, const QString &fullPath);
    // The address as a load has normalised it.
    void setCurrentUrl(const QString &url);

signals:
    void currentUrlChanged();
    void titleChanged();
    void returnMenuIndexChanged();

private:
    void open(const QString &url, const QString &title, int returnIndex, int screen);
    void setOnlineTitle(const QString &title);

    ShellController *m_shell;
    LocalFileController *m_files;
    QString m_currentUrl;
    QString m_title;
    QString m_onlineTitle;
    int m_returnMenuIndex;
};

} // namespace tuneloft

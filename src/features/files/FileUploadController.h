#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/files/FileUpload.h"
#include "features/files/FolderEntryModel.h"
#include "models/ServerItem.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tuneloft {

// The user-files folder the player listed last, and the state of an upload to it.
class FileUploadController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(FileUploadController)

    // As the player sends it: "root" text, "dirs" list of names, "files" list of {name, ext}.
    Q_PROPERTY(QVariantMap userFiles READ userFiles NOTIFY userFilesChanged)
    Q_PROPERTY(QString root READ root NOTIFY userFilesChanged)
    // Whether the folder has a parent to go up to.
    Q_PROPERTY(bool upShown READ upShown NOTIFY userFilesChanged)
    // The listed folder's sub-folders, then its files.
    Q_PROPERTY(tuneloft::FolderEntryModel *entries READ entries CONSTANT)
    // A folder request the player left unanswered past kFolderTimeLimitMs: the listing says so
    // and offers to ask again (retryFolder). Cleared by an answer, a new request or a lost link.
    Q_PROPERTY(bool folderUnanswered READ folderUnanswered NOTIFY folderUnansweredChanged)

    Q_PROPERTY(QString selectedFilePath READ selectedFilePath NOTIFY selectedFileChanged)
    // The picked file's base name, or "None".
    Q_PROPERTY(QString selectedFileName READ selectedFileName NOTIFY selectedFileChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY selectedFileChanged)
    // The file picker's filter: the media types the player takes.
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
    // 0 to 1, and as shown: "42 %" and "3.1 MB/s".
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY progressChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY progressChanged)
    // How the last upload or pick ended, in words; empty while there is nothing to say.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)

public:
    static constexpr const char *kNoFile = "None";
    // The upload endpoint listens this far above the WebSocket port.
    static constexpr int kUploadPortOffset = 200;
    // How long a folder request waits for the player's answer.
    static constexpr int kFolderTimeLimitMs = 10000;

    struct Parts
    {
        SendCommand send;
        // The server the connection is pointed at, read when an upload starts.
        std::function<ServerItem()> currentServer;
    };

    FileUploadController(Parts parts, QObject *parent);
    ~FileUploadController() override;

    static const QStringList &extensions();

    QVariantMap userFiles() const { return m_userFiles; }
    void setUserFiles(const QVariantMap &listing);
    QString root() const { return m_root; }
    bool upShown() const;
    FolderEntryModel *entries() const { return m_entries; }

    // Each returns whether its command went out.
    Q_INVOKABLE bool goUp();
    // A folder row opens it; a file row does nothing.
    Q_INVOKABLE bool openFolder(int row);
    // A file row is queued on the player; a folder row does nothing.
    Q_INVOKABLE bool queue(int row, tuneloft::QueueAction::Action action);

    bool folderUnanswered() const { return m_folderUnanswered; }
    // Tests shorten it.
    Q_INVOKABLE void setFolderTimeLimitMs(int ms) { m_folderLimit.setInterval(ms); }
    // Sends the last folder request again (the top folder when there was none).
    Q_INVOKABLE bool retryFolder();
    // The user-files screen is shown again: a request left unanswered meanwhile is asked anew,
    // so an old "no answer" is not what it shows.
    Q_INVOKABLE void folderScreenShown();
    // No answer comes over a link that is gone: nothing waits, and nothing is overdue.
    void linkDropped();

    QString selectedFilePath() const { return m_selectedFilePath; }
    QString selectedFileName() const { return m_selectedFileName; }
    bool hasFile() const { return !m_selectedFilePath.isEmpty(); }
    QStringList nameFilters() const;
    // An empty path is a cancelled pick: the earlier file stays.
    Q_INVOKABLE void selectFile(const QString &path);
    // From the picker or a drop: a local file of one of the extensions; says why when refused.
    Q_INVOKABLE bool selectFileUrl(const QUrl &url);
    // A finished upload forgets the file.
    Q_INVOKABLE void clearSelectedFile();

    bool uploading() const { return m_upload != nullptr; }
    double progress() const;
    QString percentText() const;
    QString speedText() const;
    QString statusText() const { return m_statusText; }

    // Starts sending the picked file; false (and why, in notice) when it could not start.
    Q_INVOKABLE bool upload();
    Q_INVOKABLE void cancelUpload();

    // The address the picked file goes to for a server, or why there is none.
    static QUrl uploadUrl(const ServerItem &server, QString *why);

signals:
    void userFilesChanged();
    void selectedFileChanged();
    void uploadingChanged();
    void progressChanged();
    void statusTextChanged();
    void folderUnansweredChanged();
    // Something the user should read now: an upload's end, or a refused start or pick.
    void notice(const QString &text);

private:
    // Sends a folder request; the listing shows it is loading until the answer or the time
    // limit.
    bool requestFolder(const QString &text);
    void setFolderUnanswered(bool unanswered);
    void tell(const QString &text);
    void finishUpload(const FileUpload::Result &result);

    Parts m_parts;
    QVariantMap m_userFiles;
    QString m_root;
    FolderEntryModel *m_entries;
    QString m_folderRequest; // the last folder request sent
    QTimer m_folderLimit;
    bool m_folderUnanswered = false;
    QString m_selectedFilePath;
    QString m_selectedFileName = QString::fromLatin1(kNoFile);
    QString m_statusText;
    QString m_uploadName;
    std::unique_ptr<FileUpload> m_upload;
};

} // namespace tuneloft

#pragma once

#include "core/Registry.h"
#include "features/files/FileUpload.h"
#include "models/ServerItem.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tuneloft {

class FolderBrowser;

// Sending a video or audio file from this device to the player: the picked file and the
// state of its upload.
class FileUploadController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(FileUploadController)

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

    struct Parts
    {
        // The server the connection is pointed at, read when an upload starts.
        std::function<ServerItem()> currentServer;
        // The user files, asked for their top folder once the player took a file.
        FolderBrowser *userFiles = nullptr;
    };

    FileUploadController(Parts parts, QObject *parent);
    ~FileUploadController() override;

    static const QStringList &extensions();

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
    void selectedFileChanged();
    void uploadingChanged();
    void progressChanged();
    void statusTextChanged();
    // Something the user should read now: an upload's end, or a refused start or pick.
    void notice(const QString &text);

private:
    void tell(const QString &text);
    void finishUpload(const FileUpload::Result &result);

    Parts m_parts;
    QString m_selectedFilePath;
    QString m_selectedFileName = QString::fromLatin1(kNoFile);
    QString m_statusText;
    QString m_uploadName;
    std::unique_ptr<FileUpload> m_upload;
};

} // namespace tuneloft

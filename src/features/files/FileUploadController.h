#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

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
    Q_PROPERTY(QString selectedFilePath READ selectedFilePath NOTIFY selectedFileChanged)
    // The picked file's base name, or "None".
    Q_PROPERTY(QString selectedFileName READ selectedFileName NOTIFY selectedFileChanged)
    Q_PROPERTY(bool uploading READ uploading WRITE setUploading NOTIFY uploadingChanged)

public:
    static constexpr const char *kNoFile = "None";

    explicit FileUploadController(QObject *parent);

    QVariantMap userFiles() const { return m_userFiles; }
    void setUserFiles(const QVariantMap &listing);
    Q_INVOKABLE void refreshUserFiles() { emit userFilesChanged(); }

    QString selectedFilePath() const { return m_selectedFilePath; }
    QString selectedFileName() const { return m_selectedFileName; }
    Q_INVOKABLE void selectFile(const QString &path);
    // A finished upload forgets the file.
    Q_INVOKABLE void clearSelectedFile();

    bool uploading() const { return m_uploading; }
    void setUploading(bool v);

signals:
    void userFilesChanged();
    void selectedFileChanged();
    void uploadingChanged();

private:
    QVariantMap m_userFiles;
    QString m_selectedFilePath;
    QString m_selectedFileName = QString::fromLatin1(kNoFile);
    bool m_uploading = false;
};

} // namespace tuneloft

#include "features/files/FileUploadController.h"

#include <QFileInfo>
#include <QVariantList>

namespace tuneloft {

FileUploadController::FileUploadController(QObject *parent)
    : QObject(parent)
    , m_userFiles{{QStringLiteral("root"), QString()},
                  {QStringLiteral("dirs"), QVariantList{}},
                  {QStringLiteral("files"), QVariantList{}}}
{
}

void FileUploadController::setUserFiles(const QVariantMap &listing)
{
    m_userFiles = listing;
    emit userFilesChanged();
}

void FileUploadController::selectFile(const QString &path)
{
    if (path.isEmpty())
        return; // a cancelled pick keeps the earlier file
    m_selectedFilePath = path;
    m_selectedFileName = QFileInfo(path).fileName();
    emit selectedFileChanged();
}

void FileUploadController::clearSelectedFile()
{
    m_selectedFilePath.clear();
    m_selectedFileName = QString::fromLatin1(kNoFile);
    emit selectedFileChanged();
}

void FileUploadController::setUploading(bool v)
{
    if (v == m_uploading)
        return;
    m_uploading = v;
    emit uploadingChanged();
}

} // namespace tuneloft

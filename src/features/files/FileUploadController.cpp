/*
 * Keeps one picked file and sends it to the player, with one FileUpload alive at a time. A pick
 * comes in by path or by URL and is only remembered; upload() then works out the address, opens
 * the file and hands it to a new FileUpload. m_upload is the shared state: while it is set,
 * uploading() is true, a second start is refused, and the progress texts are computed from it on
 * each read. finishUpload() clears it and puts the outcome into words through tell(), which feeds
 * both the lasting status text and the passing notice.
 */
#include "features/files/FileUploadController.h"

#include "features/files/FolderBrowser.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QLoggingCategory>

namespace tuneloft {

Q_LOGGING_CATEGORY(lcUpload, "tuneloft.files.upload")

FileUploadController::FileUploadController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
}

FileUploadController::~FileUploadController() = default;

// Entries are lower case and without a dot, because selectFileUrl() compares them with a
// lower-cased suffix and nameFilters() puts the "*." in front. A new entry must keep to that form
// or it would never match a picked file.
const QStringList &FileUploadController::extensions()
{
    static const QStringList list = {QStringLiteral("webm"), QStringLiteral("mp4"), QStringLiteral("avi"),
                                     QStringLiteral("mpeg"), QStringLiteral("mpg"), QStringLiteral("mkv"),
                                     QStringLiteral("vob"),  QStringLiteral("m4v"), QStringLiteral("divx"),
                                     QStringLiteral("dat"),  QStringLiteral("3gp"), QStringLiteral("wmv"),
                                     QStringLiteral("mp3"),  QStringLiteral("m4a"), QStringLiteral("wav"),
                                     QStringLiteral("ogg"),  QStringLiteral("flac")};
    return list;
}

// Gives a single filter in the form Qt's file dialogs read, the patterns parted by blanks inside
// the brackets: "Media files (*.webm *.mp4 ...)".
QStringList FileUploadController::nameFilters() const
{
    QStringList patterns;
    for (const QString &e : extensions())
        patterns << QStringLiteral("*.") + e;
    return {tr("Media files (%1)").arg(patterns.join(QLatin1Char(' ')))};
}

// --- The picked file --------------------------------------------------------

void FileUploadController::selectFile(const QString &path)
{
    if (path.isEmpty())
        return; // a cancelled pick keeps the earlier file
    // Path and name are both set before the signal, since selectedFilePath, selectedFileName and
    // hasFile all notify through it.
    m_selectedFilePath = path;
    m_selectedFileName = QFileInfo(path).fileName();
    emit selectedFileChanged();
    // A new pick wipes the words left from the last one; empty text raises no notice.
    tell(QString());
}

bool FileUploadController::selectFileUrl(const QUrl &url)
{
    // An empty URL is turned down without a message, so the earlier file and its status stay as
    // they were.
    if (url.isEmpty())
        return false;
    if (!url.isLocalFile()) {
        tell(tr("Only a file on this device can be uploaded."));
        return false;
    }
    // Only the last suffix counts and its case does not: "Clip.MP4" gives "mp4" and passes,
    // "Clip.mp4.txt" gives "txt" and is refused.
    const QString path = url.toLocalFile();
    // The picker filters by these; a dropped file is held to the same list.
    if (!extensions().contains(QFileInfo(path).suffix().toLower())) {
        tell(tr("%1 is not a video or audio file the player takes.").arg(QFileInfo(path).fileName()));
        return false;
    }
    selectFile(path);
    return true;
}

void FileUploadController::clearSelectedFile()
{
    // The empty path is what makes hasFile() false; the name "None" is only for show. The status
    // text is left alone here.
    m_selectedFilePath.clear();
    m_selectedFileName = QString::fromLatin1(kNoFile);
    emit selectedFileChanged();
}

// --- The upload -------------------------------------------------------------

QUrl FileUploadController::uploadUrl(const ServerItem &server, QString *why)
{
    // Each refusal writes through why, so it must not be null; on success it is left untouched.
    // Callers tell the two apart by the returned URL being empty.
    if (server.isPlaceholder() || server.serverIP.trimmed().isEmpty()) {
        *why = tr("No player server is chosen.");
        return {};
    }
    bool isNumber = false;
    // toInt clears isNumber for empty text, for letters and for values too big for an int; zero
    // and negative ports are caught by the check on the value.
    const int port = server.serverPort.trimmed().toInt(&isNumber);
    if (!isNumber || port < 1) {
        *why = tr("The server's port \"%1\" is not a number, so there is no upload port.").arg(server.serverPort);
        return {};
    }
    // Port 65335 still passes, as 65335 + 200 is exactly 65535; 65336 is turned down.
    if (port + kUploadPortOffset > 65535) {
        *why = tr("The upload port (%1 + %2) is past 65535.").arg(port).arg(kUploadPortOffset);
        return {};
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(server.serverIP.trimmed());
    // For example, a server on port 8080 gets its uploads on 8280.
    url.setPort(port + kUploadPortOffset);
    url.setPath(QStringLiteral("/upload"));
    if (!url.isValid()) {
        *why = tr("The server's address \"%1\" cannot be used for an upload.").arg(server.serverIP);
        return {};
    }
    return url;
}

bool FileUploadController::upload()
{
    // A running upload or an empty pick returns false with no message; the later refusals each go
    // through tell().
    if (m_upload || !hasFile())
        return false;
    QString why;
    const QUrl url = uploadUrl(m_parts.currentServer ? m_parts.currentServer() : ServerItem::placeholder(), &why);
    if (url.isEmpty()) {
        tell(why);
        return false;
    }
    // Opened now rather than when picked: the file may have gone or changed since.
    auto file = std::make_unique<QFile>(m_selectedFilePath);
    // isFile() is false for a folder as well as for a missing path, so both get the request to
    // pick again rather than an error from open().
    if (!QFileInfo(m_selectedFilePath).isFile()) {
        tell(tr("%1 is no longer there; pick it again.").arg(m_selectedFileName));
        return false;
    }
    if (!file->open(QIODevice::ReadOnly)) {
        tell(tr("%1 cannot be read: %2").arg(m_selectedFileName, file->errorString()));
        return false;
    }
    // The name is kept apart from the selection, because another file can be picked while this one
    // is going out and the closing messages must still name the file that was sent.
    m_uploadName = m_selectedFileName;
    qCInfo(lcUpload) << "uploading" << file->size() << "bytes";
    // No parent is given, so m_upload is the sole owner: destroying the controller part-way
    // destroys the upload too.
    m_upload = std::make_unique<FileUpload>(url, std::move(file), m_uploadName);
    connect(m_upload.get(), &FileUpload::progressed, this, &FileUploadController::progressChanged);
    connect(m_upload.get(), &FileUpload::finished, this, &FileUploadController::finishUpload);
    tell(QString());
    emit uploadingChanged();
    emit progressChanged();
    return true;
}

// m_upload stays set here; it is let go in finishUpload(), when the upload's finished signal
// arrives.
void FileUploadController::cancelUpload()
{
    if (m_upload)
        m_upload->cancel();
}

namespace {
QString answerStatus(const FileUpload::Result &result)
{
    return result.reason.isEmpty() ? QString::number(result.status)
                                   : QString::number(result.status) + QLatin1Char(' ') + result.reason;
}
} // namespace

void FileUploadController::finishUpload(const FileUpload::Result &result)
{
    // Let go of the upload after its signal has returned.
    m_upload.release()->deleteLater();
    // m_upload is already null at this point, so listeners that read back get uploading() false
    // and progress() 0.
    emit uploadingChanged();
    emit progressChanged();
    using O = FileUpload::Outcome;
    switch (result.outcome) {
    case O::Done:
        qCInfo(lcUpload) << "upload done, status" << result.status;
        // A different file picked meanwhile stays selected: if a.mp4 was sent and b.mp4 picked
        // during it, b.mp4 remains.
        if (m_selectedFileName == m_uploadName)
            clearSelectedFile();
        if (m_parts.userFiles)
            m_parts.userFiles->openTop();
        tell(tr("%1 uploaded.").arg(m_uploadName));
        break;
    case O::Refused:
        qCWarning(lcUpload) << "upload refused, status" << result.status;
        // The status with the player's own words, if it gave any.
        tell(result.answer.isEmpty()
                 ? tr("The player did not take %1 (HTTP status %2).").arg(m_uploadName, answerStatus(result))
                 : tr("The player did not take %1 (HTTP status %2): %3")
                       .arg(m_uploadName, answerStatus(result), result.answer));
        break;
    case O::Failed:
        qCWarning(lcUpload) << "upload failed:" << result.error;
        tell(tr("The upload of %1 failed: %2").arg(m_uploadName, result.error));
        break;
    case O::Cancelled:
        qCInfo(lcUpload) << "upload cancelled";
        tell(tr("The upload of %1 was cancelled.").arg(m_uploadName));
        break;
    }
}

double FileUploadController::progress() const
{
    // Covers both no upload and a body size not above zero, which would otherwise be divided by.
    if (!m_upload || m_upload->bytesTotal() <= 0)
        return 0;
    return double(m_upload->bytesSent()) / double(m_upload->bytesTotal());
}

QString FileUploadController::percentText() const
{
    // The conversion to int cuts rather than rounds: 0.426 shows as "42 %", and "100 %" does not
    // appear before the whole body has been handed over.
    return tr("%1 %").arg(int(progress() * 100));
}

QString FileUploadController::speedText() const
{
    const double rate = m_upload ? m_upload->bytesPerSecond() : 0;
    // The traditional format counts in steps of 1024 but writes kB and MB, so 3250586 bytes a
    // second reads as 3.1 MB/s, with the locale's own decimal sign.
    return tr("%1/s").arg(QLocale().formattedDataSize(qint64(rate), 1, QLocale::DataSizeTraditionalFormat));
}

void FileUploadController::tell(const QString &text)
{
    if (text != m_statusText) {
        m_statusText = text;
        emit statusTextChanged();
    }
    // Sent even when the status text did not change, so the same failure twice in a row is
    // announced twice.
    if (!text.isEmpty())
        emit notice(text);
}

} // namespace tuneloft

#include "moc_FileUploadController.cpp"

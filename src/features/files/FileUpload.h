#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace tuneloft {

// One multipart POST of a local file, read from disk as it is sent (never whole in memory).
// Starts when made; finishes once, with how it ended.
class FileUpload : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Done, Refused, Failed, Cancelled };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        int status = 0; // the HTTP status, 0 when none came
        QString error;  // the transfer's error text, for Failed
    };

    // The form: "category" = "category", "filename" = fileName, and the file part "upload".
    // `file` must be open for reading.
    FileUpload(QNetworkAccessManager *network, const QUrl &url, std::unique_ptr<QFile> file, const QString &fileName,
               QObject *parent = nullptr);
    ~FileUpload() override;

    void cancel();
    qint64 bytesSent() const { return m_sent; }
    qint64 bytesTotal() const { return m_total; }
    // Bytes a second over the last two seconds; 0 until there are two samples.
    double bytesPerSecond() const;

    // A transfer error in words.
    static QString describe(int error, const QString &text);

    // No answer and nothing sent for this long ends the upload as failed.
    static constexpr int kTransferTimeoutMs = 30000;

signals:
    void progressed();
    void finished(const tuneloft::FileUpload::Result &result);

private:
    void onProgress(qint64 sent, qint64 total);
    void onFinished();

    struct Sample
    {
        qint64 ms;
        qint64 bytes;
    };

    QPointer<QNetworkReply> m_reply;
    QElapsedTimer m_clock;
    QList<Sample> m_samples;
    qint64 m_sent = 0;
    qint64 m_total = 0;
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace tuneloft

#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QFile;
class QTcpSocket;

namespace tuneloft {

// One multipart POST of a local file over a connection of its own, the file read from disk as
// it is sent (never whole in memory). Starts when made; finishes once, with how it ended.
//
// Written on a bare socket rather than Qt's HTTP client, which neither reads an answer that
// comes while the body is still going out (a refusal before the body is read shows up as a
// broken link) nor keeps from sending the whole POST again when the link breaks part-way.
// Here one upload is one request on one connection, and the answer is read whenever it comes.
class FileUpload : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Done, Refused, Failed, Cancelled };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        int status = 0; // the HTTP status, 0 when none came
        QString reason; // the status line's reason, as the player sent it
        QString answer; // the start of the answer's body, on one line and cut short
        QString error;  // the transfer's error text, for Failed
    };

    // The form: "category" = "category", "filename" = fileName, and the file part "upload".
    // `file` must be open for reading; `url` is "http://host:port/path".
    FileUpload(const QUrl &url, std::unique_ptr<QFile> file, const QString &fileName, QObject *parent = nullptr);
    ~FileUpload() override;

    // Closes the connection at once; the player sees it closed.
    void cancel();
    // Bytes of the body handed to the network, and the body's size.
    qint64 bytesSent() const { return m_sent; }
    qint64 bytesTotal() const { return m_total; }
    // Bytes a second over the last two seconds; 0 until there are two samples.
    double bytesPerSecond() const;

    // A connection error in words.
    static QString describe(QAbstractSocket::SocketError error, const QString &text);
    // An answer's body as a short line for the user: blanks run together, cut to kAnswerChars.
    static QString shortAnswer(const QByteArray &body);
    static constexpr int kAnswerChars = 100;

    // No answer and nothing sent for this long ends the upload as failed.
    static constexpr int kTransferTimeoutMs = 30000;

signals:
    void progressed();
    void finished(const tuneloft::FileUpload::Result &result);

private:
    void send();
    void onWritten(qint64 bytes);
    void onReadable();
    void takeUnread();
    void closeSpare();
    // Reads the answer's head once it is in; true when a final (not 1xx) head was read.
    bool readHead();
    bool answerComplete() const;
    void finishWithAnswer();
    void finish(Result result);

    struct Sample
    {
        qint64 ms;
        qint64 bytes;
    };

    QTcpSocket *m_socket = nullptr;
    int m_spare = -1; // a second descriptor of the connection, read after the socket gave up
    std::unique_ptr<QFile> m_file;
    QByteArray m_head;    // the request line and headers
    QByteArray m_prefix;  // the form up to the file's bytes
    QByteArray m_suffix;  // the form after them
    qint64 m_queued = 0;  // request bytes given to the socket
    qint64 m_written = 0; // request bytes the socket has written
    qint64 m_requestSize = 0;

    QByteArray m_in; // the answer as read, kept only up to its first bytes of body
    int m_status = 0;
    QByteArray m_reason;
    qint64 m_answerLength = -1; // Content-Length of the answer, -1 when not given
    qint64 m_answerRead = 0;    // body bytes of the answer read so far
    QByteArray m_answer;

    QTimer m_idle;
    QElapsedTimer m_clock;
    QList<Sample> m_samples;
    qint64 m_sent = 0;
    qint64 m_total = 0;
    bool m_finished = false;
};

} // namespace tuneloft

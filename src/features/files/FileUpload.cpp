#include "features/files/FileUpload.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace tuneloft {

namespace {

// Request bytes handed to the socket ahead of what it has written: enough to keep the link
// busy, little enough that a file is never read far ahead of the network.
constexpr qint64 kChunk = 64 * 1024;
// An answer head longer than this is not an HTTP answer.
constexpr qsizetype kHeadLimit = 64 * 1024;
// How much of an answer's body is kept for the user to read.
constexpr qsizetype kAnswerKept = 4 * FileUpload::kAnswerChars;
// An answer's body is read this far at most: past it the status stands and the rest is not
// waited for (an endless body would otherwise keep the upload open).
constexpr qint64 kAnswerLimit = 64 * 1024;

QByteArray textPart(const QByteArray &boundary, const char *name, const QString &value)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value.toUtf8()
           + "\r\n";
}

// A quote or line break would end the header's quoted name early.
QString headerSafe(QString name)
{
    name.replace(QLatin1Char('"'), QLatin1Char('_'));
    name.replace(QLatin1Char('\r'), QLatin1Char('_'));
    name.replace(QLatin1Char('\n'), QLatin1Char('_'));
    return name;
}

QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Closing normally would still send what the system holds queued, then end the connection;
// a cancelled upload drops that and resets the connection at once.
void resetOnClose(QTcpSocket *socket)
{
#ifdef Q_OS_UNIX
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0)
        return;
    linger drop{};
    drop.l_onoff = 1;
    drop.l_linger = 0;
    ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &drop, sizeof drop);
#else
    Q_UNUSED(socket);
#endif
}

FileUpload::Result failed(const QString &error)
{
    FileUpload::Result r;
    r.error = error;
    return r;
}

} // namespace

QString FileUpload::shortAnswer(const QByteArray &body)
{
    const QString line = QString::fromUtf8(body.left(kAnswerKept)).simplified();
    return line.size() <= kAnswerChars ? line : line.left(kAnswerChars - 1) + QChar(0x2026);
}

QString FileUpload::describe(QAbstractSocket::SocketError error, const QString &text)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return tr("the player does not take uploads (connection refused)");
    case QAbstractSocket::RemoteHostClosedError:
        return tr("the player closed the connection before it answered");
    case QAbstractSocket::SocketTimeoutError:
        return tr("the player stopped answering");
    case QAbstractSocket::HostNotFoundError:
        return tr("the player's address was not found");
    default:
        // Qt's own text, unless it says nothing.
        return text.isEmpty() || text == QLatin1String("Unknown error")
                   ? tr("the transfer broke off (network error %1)").arg(int(error))
                   : text;
    }
}

FileUpload::FileUpload(const QUrl &url, std::unique_ptr<QFile> file, const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
    , m_file(std::move(file))
{
    QByteArray boundary = "tuneloft-";
    for (int i = 0; i < 4; ++i)
        boundary += QByteArray::number(QRandomGenerator::global()->generate64(), 16);

    m_prefix = textPart(boundary, "category", QStringLiteral("category")) + textPart(boundary, "filename", fileName)
               + "--" + boundary
               + "\r\nContent-Type: application/octet-stream\r\nContent-Disposition: form-data; name=\"upload\"; "
                 "filename=\""
               + headerSafe(fileName).toUtf8() + "\"\r\n\r\n";
    m_suffix = "\r\n--" + boundary + "--\r\n";
    m_total = m_prefix.size() + m_file->size() + m_suffix.size();
    // One request on a connection of its own, closed after the answer.
    m_head = "POST " + url.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: "
             + url.authority(QUrl::FullyEncoded).toLatin1() + "\r\nContent-Type: multipart/form-data; boundary="
             + boundary + "\r\nContent-Length: " + QByteArray::number(m_total) + "\r\nConnection: close\r\n\r\n";
    m_requestSize = m_head.size() + m_total;

    m_idle.setSingleShot(true);
    m_idle.setInterval(kTransferTimeoutMs);
    connect(&m_idle, &QTimer::timeout, this,
            [this] { finish(failed(describe(QAbstractSocket::SocketTimeoutError, {}))); });
    connect(m_socket, &QTcpSocket::connected, this, [this] {
#ifdef Q_OS_UNIX
        m_spare = ::dup(int(m_socket->socketDescriptor()));
#endif
        send();
    });
    connect(m_socket, &QTcpSocket::bytesWritten, this, &FileUpload::onWritten);
    connect(m_socket, &QTcpSocket::readyRead, this, &FileUpload::onReadable);
    const auto ended = [this](QAbstractSocket::SocketError error) {
        if (m_finished)
            return;
        if (m_status == 0)
            takeUnread();

        // An answer that is in counts, however the connection ended after it.
        if (m_status != 0) {
            onReadable();
            if (!m_finished)
                finishWithAnswer();
            return;
        }
        finish(failed(describe(error, m_socket->errorString())));
    };
    connect(m_socket, &QTcpSocket::errorOccurred, this, ended);
    connect(m_socket, &QTcpSocket::disconnected, this, [ended] { ended(QAbstractSocket::RemoteHostClosedError); });

    m_clock.start();
    m_samples.append({0, 0});
    m_idle.start();
    m_socket->connectToHost(url.host(), quint16(url.port(80)));
}

FileUpload::~FileUpload()
{
    m_socket->disconnect(this);
    m_socket->abort();
    closeSpare();
}

void FileUpload::closeSpare()
{
#ifdef Q_OS_UNIX
    if (m_spare >= 0)
        ::close(m_spare);
#endif
    m_spare = -1;
}

void FileUpload::cancel()
{
    if (m_finished)
        return;
    resetOnClose(m_socket);
    Result r;
    r.outcome = Outcome::Cancelled;
    finish(r);
}

double FileUpload::bytesPerSecond() const
{
    if (m_samples.size() < 2)
        return 0;
    const Sample &first = m_samples.first();
    const Sample &last = m_samples.last();
    const qint64 ms = last.ms - first.ms;
    return ms > 0 ? double(last.bytes - first.bytes) * 1000.0 / double(ms) : 0;
}

void FileUpload::takeUnread()
{
    // A player that answers before reading the body, then closes, resets the link. The answer
    // came first, but a write that meets the reset closes the socket's descriptor before the
    // answer was read; the copy kept at connecting still reads it.
    m_in += m_socket->readAll();
#ifdef Q_OS_UNIX
    char buffer[16 * 1024];
    while (m_spare >= 0 && m_in.size() <= kHeadLimit) {
        const ssize_t n = ::recv(m_spare, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0)
            break;
        m_in.append(buffer, n);
    }
#endif
    readHead();
}

void FileUpload::send()
{
    const qint64 bodyStart = m_head.size() + m_prefix.size();
    const qint64 fileEnd = m_requestSize - m_suffix.size();
    // Once the player has answered, the rest of the file is of no use to it.
    while (!m_finished && m_status == 0 && m_queued < m_requestSize && m_queued - m_written < 2 * kChunk) {
        QByteArray chunk;
        if (m_queued < bodyStart) {
            chunk = m_head + m_prefix;
        } else if (m_queued < fileEnd) {
            chunk = m_file->read(qMin(kChunk, fileEnd - m_queued));
            if (chunk.isEmpty()) {
                finish(failed(tr("the file could not be read to its end: %1").arg(m_file->errorString())));
                return;
            }
        } else {
            chunk = m_suffix;
        }
        m_socket->write(chunk);
        m_queued += chunk.size();
    }
}

void FileUpload::onWritten(qint64 bytes)
{
    if (m_finished)
        return;
    m_idle.start();
    m_written += bytes;
    m_sent = qBound(qint64(0), m_written - m_head.size(), m_total);
    const qint64 now = m_clock.elapsed();
    m_samples.append({now, m_sent});
    while (m_samples.size() > 2 && now - m_samples.at(1).ms >= 2000)
        m_samples.removeFirst();
    emit progressed();
    send();
}

void FileUpload::onReadable()
{
    if (m_finished)
        return;
    m_idle.start();
    const QByteArray data = m_socket->readAll();
    if (m_status == 0) {
        m_in += data;
        if (!readHead()) {
            if (m_in.size() > kHeadLimit)
                finish(failed(tr("the player's answer is not HTTP")));
            return;
        }
    } else {
        m_answerRead += data.size();
        if (m_answer.size() < kAnswerKept)
            m_answer += data.left(kAnswerKept - m_answer.size());
    }
    if ((m_answerLength >= 0 && m_answerRead >= m_answerLength) || m_answerRead > kAnswerLimit)
        finishWithAnswer();
}

bool FileUpload::readHead()
{
    for (;;) {
        const qsizetype end = m_in.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QList<QByteArray> lines = m_in.left(end).split('\n');
        // "HTTP/1.1 403 Forbidden"
        const QByteArray statusLine = lines.first().trimmed();
        const qsizetype space = statusLine.indexOf(' ');
        const qsizetype reasonAt = statusLine.indexOf(' ', space + 1);
        bool isNumber = false;
        const int status = statusLine.mid(space + 1, reasonAt < 0 ? -1 : reasonAt - space - 1).toInt(&isNumber);
        if (!statusLine.startsWith("HTTP/") || space < 0 || !isNumber || status < 100 || status > 999) {
            finish(failed(tr("the player's answer is not HTTP")));
            return false;
        }
        const QByteArray body = m_in.mid(end + 4);
        m_in = body;
        if (status < 200)
            continue; // an interim answer; the final one follows
        m_status = status;
        m_reason = reasonAt < 0 ? QByteArray() : statusLine.mid(reasonAt + 1);
        bool hasLength = false;
        const qint64 length = headerValue(lines, "content-length").toLongLong(&hasLength);
        m_answerLength = hasLength ? length : -1;
        m_answerRead = body.size();
        m_answer = body.left(kAnswerKept);
        m_in.clear();
        return true;
    }
}

void FileUpload::finishWithAnswer()
{
    Result r;
    r.status = m_status;
    if (m_status >= 200 && m_status < 300) {
        r.outcome = Outcome::Done;
    } else {
        r.outcome = Outcome::Refused;
        r.reason = QString::fromUtf8(m_reason).simplified().left(kAnswerChars);
        r.answer = shortAnswer(m_answer);
    }
    finish(r);
}

void FileUpload::finish(Result result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_idle.stop();
    m_socket->disconnect(this);
    m_socket->abort();
    // The connection ends only once no descriptor holds it.
    closeSpare();
    m_file.reset();
    emit finished(result);
}

} // namespace tuneloft

#include "moc_FileUpload.cpp"

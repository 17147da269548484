#include "features/files/FileUpload.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tuneloft {

namespace {

QHttpPart textPart(const char *name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(value.toUtf8());
    return part;
}

// A quote or line break would end the header's quoted name early.
QString headerSafe(QString name)
{
    name.replace(QLatin1Char('"'), QLatin1Char('_'));
    name.replace(QLatin1Char('\r'), QLatin1Char('_'));
    name.replace(QLatin1Char('\n'), QLatin1Char('_'));
    return name;
}

} // namespace

QString FileUpload::describe(int error, const QString &text)
{
    switch (QNetworkReply::NetworkError(error)) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("the player does not take uploads (connection refused)");
    case QNetworkReply::RemoteHostClosedError:
        return tr("the player closed the connection before it answered");
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return tr("the player stopped answering");
    case QNetworkReply::HostNotFoundError:
        return tr("the player's address was not found");
    default:
        // Qt's own text, unless it says nothing.
        return text.isEmpty() || text == QLatin1String("Unknown error")
                   ? tr("the transfer broke off (network error %1)").arg(error)
                   : text;
    }
}

FileUpload::FileUpload(QNetworkAccessManager *network, const QUrl &url, std::unique_ptr<QFile> file,
                       const QString &fileName, QObject *parent)
    : QObject(parent)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart("category", QStringLiteral("category")));
    form->append(textPart("filename", fileName));

    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"upload\"; filename=\"%1\"").arg(headerSafe(fileName)));
    // The part reads the file as the request goes out.
    filePart.setBodyDevice(file.get());
    file.release()->setParent(form);
    form->append(filePart);

    QNetworkRequest request(url);
    // A redirect of a POST is not followed: only the endpoint's own answer counts.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);

    m_clock.start();
    m_samples.append({0, 0});
    m_reply = network->post(request, form);
    form->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &FileUpload::onProgress);
    // The answer's body is not needed; reading it keeps a large one from piling up.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply)
            m_reply->skip(m_reply->bytesAvailable());
    });
    connect(m_reply, &QNetworkReply::finished, this, &FileUpload::onFinished);
}

FileUpload::~FileUpload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void FileUpload::cancel()
{
    if (m_finished || !m_reply)
        return;
    m_cancelled = true;
    m_reply->abort();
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

void FileUpload::onProgress(qint64 sent, qint64 total)
{
    if (total <= 0)
        return; // the last signal of a finished or aborted reply
    m_sent = sent;
    m_total = total;
    const qint64 now = m_clock.elapsed();
    m_samples.append({now, sent});
    while (m_samples.size() > 2 && now - m_samples.at(1).ms >= 2000)
        m_samples.removeFirst();
    emit progressed();
}

void FileUpload::onFinished()
{
    if (m_finished)
        return;
    m_finished = true;
    Result r;
    r.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_cancelled)
        r.outcome = Outcome::Cancelled;
    else if (r.status >= 200 && r.status < 300 && m_reply->error() == QNetworkReply::NoError)
        r.outcome = Outcome::Done;
    else if (r.status != 0)
        r.outcome = Outcome::Refused;
    else
        r.error = describe(m_reply->error(), m_reply->errorString());
    m_reply->deleteLater();
    m_reply = nullptr;
    emit finished(r);
}

} // namespace tuneloft

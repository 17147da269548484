#include "core/BoundedRead.h"

#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace tuneloft {

namespace {

// An error status (404, 500, ...) still brings an answer worth reading; a broken, refused or
// aborted transfer does not.
bool answered(const QNetworkReply *reply)
{
    const QNetworkReply::NetworkError e = reply->error();
    const bool statusError = (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
                             || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
    return e == QNetworkReply::NoError || statusError;
}

} // namespace

QString BoundedRead::tooLongText(qint64 limit)
{
    return tr("The answer is longer than %1; it was not read")
        .arg(QLocale().formattedDataSize(limit, 0, QLocale::DataSizeTraditionalFormat));
}

void BoundedRead::start(QNetworkReply *reply, qint64 limit, Done done)
{
    struct State
    {
        QByteArray body;
        bool tooLong = false;
        bool delivered = false;
    };
    auto state = std::make_shared<State>();

    const auto cut = [reply, state] {
        state->tooLong = true;
        state->body.clear();
        reply->abort();
    };
    // Read as it comes, so that the reply's own buffer never grows past what is taken here.
    const auto take = [reply, state, limit, cut] {
        // An aborted reply (too long, or by its owner) has nothing more to read.
        if (state->tooLong || !reply->isOpen())
            return;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > limit) {
            cut();
            return;
        }
        state->body += reply->read(limit + 1 - state->body.size());
        if (state->body.size() > limit)
            cut();
    };
    const auto finish = [reply, state, limit, take, done = std::move(done)] {
        if (state->delivered)
            return;
        state->delivered = true;
        take();
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (state->tooLong) {
            answer.tooLong = true;
            answer.error = tooLongText(limit);
        } else if (answer.status == 0 || !answered(reply)) {
            answer.error = reply->errorString();
        } else {
            answer.body = std::move(state->body);
        }
        reply->deleteLater();
        done(answer);
    };

    // The network thread stops reading past this until the answer is taken, so a busy window
    // never lets a huge answer pile up in memory before it is cut.
    reply->setReadBufferSize(limit + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, take);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::finished, reply, finish);
    if (reply->isFinished())
        QMetaObject::invokeMethod(reply, finish, Qt::QueuedConnection);
}

} // namespace tuneloft

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

class QNetworkReply;

namespace tuneloft {

// Reads an HTTP answer as it arrives, never holding more than a limit of bytes: an answer
// announced or found to be longer is aborted there, and says so. The outcome is handed over
// once, when the reply ends; the reply is deleted after that.
class BoundedRead
{
    Q_DECLARE_TR_FUNCTIONS(BoundedRead)

public:
    struct Answer
    {
        int status = 0;  // the HTTP status, 0 when none came
        QByteArray body; // the whole body, also for an error status; empty when `error` is set
        QString error;   // set when no whole answer came: too long, or the transfer failed
        bool tooLong = false;
    };
    using Done = std::function<void(const Answer &)>;

    // Takes over `reply` (its readyRead, finished and lifetime). `done` runs on the reply's
    // thread while the reply still exists, so the caller may look at it there. Nothing runs
    // when the reply is deleted by someone else before it ends.
    static void start(QNetworkReply *reply, qint64 limit, Done done);

    // The message of an answer longer than `limit` bytes.
    static QString tooLongText(qint64 limit);
};

} // namespace tuneloft

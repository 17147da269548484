/*
 * Lets a second start pass its launch request to the remote already running, as one line of JSON
 * each way over a local socket. On the running side accept() and readRequest() collect the sockets
 * whose line is complete in m_waiting, and answerWaiting() runs the handler on them once
 * setHandler() has supplied one. handOver() is the other end and blocks while it waits. The two
 * ends meet only through socketName(), so both must arrive at the same name.
 */
#include "desktop/InstanceChannel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <unistd.h>

#include <utility>

Q_LOGGING_CATEGORY(lcInstance, "tuneloft.instance")

namespace tuneloft {

namespace {

const QString kConnect = QStringLiteral("connect");

// Compact JSON holds no raw line break, since one inside a string is written escaped, so the
// newline added here marks the end of the message.
QByteArray line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::socketName()
{
    const QByteArray data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toUtf8();
    // Hashing gives 16 hex digits that fit a file name, however long the data path is and whatever
    // characters it has.
    const QString id = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("tuneloft-remote-") + id);
    // Without a runtime folder the socket goes to the temporary folder, named for the user.
    return QStringLiteral("tuneloft-remote-%1-%2").arg(::getuid()).arg(id);
}

std::optional<InstanceChannel::Reply> InstanceChannel::handOver(const LaunchRequest &request, int answerTimeoutMs)
{
    // The second start has no window yet: waiting here holds nothing the user sees.
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(1000))
        return std::nullopt;
    QJsonObject ask;
    if (!request.connectName.isEmpty())
        ask.insert(kConnect, request.connectName);
    socket.write(line(ask));
    if (!socket.waitForBytesWritten(1000))
        return std::nullopt;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < kMaxRequestBytes) {
        // The timeout counts for each wait, not for the whole answer. It also has to cover the
        // time a request stays queued before the running remote sets its handler.
        if (!socket.waitForReadyRead(answerTimeoutMs)) {
            return Reply{1, QCoreApplication::translate("InstanceChannel", "The running remote did not answer.")};
        }
        answer += socket.readAll();
    }
    const QJsonObject reply = QJsonDocument::fromJson(answer.left(answer.indexOf('\n'))).object();
    // A reply that is not readable JSON, or that has no numeric code, counts as exit code 1.
    return Reply{reply.value(QStringLiteral("code")).toInt(1), reply.value(QStringLiteral("message")).toString()};
}

bool InstanceChannel::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    const QString name = socketName();
    if (m_server->listen(name))
        return true;
    // A remote that started at the same moment keeps its socket; one left by a remote that
    // did not end cleanly has nobody answering on it.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200)) {
        qCWarning(lcInstance) << "another remote started at the same time on the same data";
        return false;
    }
    QLocalServer::removeServer(name);
    if (m_server->listen(name))
        return true;
    qCWarning(lcInstance) << "cannot listen for a second start:" << m_server->errorString();
    return false;
}

void InstanceChannel::setHandler(Handler handler)
{
    m_handler = std::move(handler);
    answerWaiting();
}

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // The request may have arrived before readyRead was connected, and then no further signal
        // need come for it.
        readRequest(socket);
    }
}

void InstanceChannel::readRequest(QLocalSocket *socket)
{
    if (socket->property("answered").toBool())
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestBytes)
            socket->abort();
        return;
    }
    // Set when the request is queued, not when it is replied to, so that later data on the socket
    // cannot queue it twice.
    socket->setProperty("answered", true);
    m_waiting.append(socket);
    answerWaiting();
}

void InstanceChannel::answerWaiting()
{
    if (!m_handler)
        return;
    // Empties the member before the handler runs: a request arriving during a handler call joins a
    // fresh queue instead of changing the list under the loop.
    const auto waiting = std::exchange(m_waiting, {});
    for (const QPointer<QLocalSocket> &socket : waiting) {
        if (!socket)
            continue;
        const QJsonObject ask = QJsonDocument::fromJson(socket->readLine(kMaxRequestBytes).trimmed()).object();
        LaunchRequest request;
        request.connectName = ask.value(kConnect).toString();
        const Reply reply = m_handler(request);
        socket->write(line({{QStringLiteral("code"), reply.exitCode}, {QStringLiteral("message"), reply.message}}));
        socket->disconnectFromServer();
    }
}

} // namespace tuneloft

#include "moc_InstanceChannel.cpp"

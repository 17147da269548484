#pragma once

#include "desktop/CommandLine.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace tuneloft {

// One remote per user and data folder: the first start listens on a local socket, a later
// start hands its request over and ends. The socket lives in the user's runtime folder,
// which only the user can enter.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        int exitCode = 0;
        QString message; // for the second start's stderr; empty for none
    };
    using Handler = std::function<Reply(const LaunchRequest &)>;

    // Requests are bigger than this only when they do not come from the remote.
    static constexpr qint64 kMaxRequestBytes = 16 * 1024;

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Named after the data folder, so that remotes on separate data (tests, the demo) never
    // meet. Needs the application's names set.
    Q_DECL_EXPORT static QString socketName();

    // The second start: asks the running remote to take the request. No value when none runs.
    Q_DECL_EXPORT static std::optional<Reply> handOver(const LaunchRequest &request, int answerTimeoutMs = 10000);

    // The first start: listens. Requests wait until a handler is set.
    bool listen();
    void setHandler(Handler handler);

private:
    void accept();
    void readRequest(QLocalSocket *socket);
    void answerWaiting();

    QLocalServer *m_server = nullptr;
    Handler m_handler;
    QList<QPointer<QLocalSocket>> m_waiting;
};

} // namespace tuneloft

#pragma once

#include "Broadcast.h"
#include "CommandHandler.h"
#include "SimOptions.h"

#include <QObject>
#include <QTimer>

namespace tuneloft::sim {

// Admin check, session timer, flying text and power off; every change that
// needs rights is checked against the admin key.
class AdminCommands : public QObject, public CommandHandler
{
    Q_OBJECT

public:
    AdminCommands(const SimOptions &options, Broadcast &out, Json templates, QObject *parent = nullptr);
    bool handle(const Command &command, Peer &peer) override;

    Json sessionMessage() const;
    Json flyingTextMessage() const;

signals:
    void poweredOff();

private:
    bool keyOk(const Json &key) const;
    void sessionCommand(const Command &command, Peer &peer);
    void flyingTextCommand(const Command &command);
    void checkSessionEnd();

    const SimOptions &m_options;
    Broadcast &m_out;
    QTimer m_sessionClock;
    bool m_sessionOn = false;
    qint64 m_sessionOffTime = 0;
    bool m_showTime = false;
    bool m_sessionEnded = false;
    bool m_flyShow = false, m_flyAnimation = false, m_flyRandomColor = false;
    Json m_templates;
};

} // namespace tuneloft::sim

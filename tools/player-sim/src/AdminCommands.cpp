/*
 * Carries out the admin commands that remotes send to the simulated player, and keeps the session
 * and flying text state they change. handle() picks the branch by command name and returns false
 * for names it does not know; a refused command still counts as handled. Rights come from the
 * admin key inside the command or, for ending the session, from the flag that an earlier chkadmin
 * set on the connection. An accepted change sends the full state again, session state to all and
 * flying text to admins. A one-second timer ends the session by the same broadcast.
 */
#include "AdminCommands.h"

#include "TextFields.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace tuneloft::sim {

Q_LOGGING_CATEGORY(lcAdmin, "tuneloft.sim.admin")

AdminCommands::AdminCommands(const SimOptions &options, Broadcast &out, Json templates, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_out(out)
    , m_templates(std::move(templates))
{
    m_sessionOffTime = QDateTime::currentSecsSinceEpoch() + 2 * 3600;
    m_sessionClock.setInterval(1000);
    connect(&m_sessionClock, &QTimer::timeout, this, &AdminCommands::checkSessionEnd);
    m_sessionClock.start();
}

bool AdminCommands::keyOk(const Json &key) const
{
    // The type is tested first because get<std::string>() throws on any other JSON type; a missing
    // key arrives as null and is refused.
    return key.is_string() && key.get<std::string>() == m_options.adminKey.toStdString();
}

Json AdminCommands::sessionMessage() const
{
    return Json{{"sessioninfo", Json{{"onoff", m_sessionOn},
                                     {"sessionofftime", m_sessionOffTime},
                                     {"showhide", m_showTime},
                                     {"sessionend", m_sessionEnded}}}};
}

Json AdminCommands::flyingTextMessage() const
{
    return Json{{"flytxt", Json{{"isShow", m_flyShow},
                                {"animation", m_flyAnimation},
                                {"random_color", m_flyRandomColor},
                                {"templates", m_templates}}}};
}

bool AdminCommands::handle(const Command &c, Peer &peer)
{
    const std::string &n = c.name;
    if (n == "chkadmin") {
        // A wrong key also takes away rights the connection had before.
        peer.setAdmin(keyOk(c.value));
        peer.send(Json{{"chkadmin", peer.isAdmin()}});
    } else if (n == "sessioninfo") {
        // Every remote needs to know when the session ends, admin or not.
        peer.send(sessionMessage());
    } else if (n == "flytxt") {
        if (keyOk(c.value))
            peer.send(flyingTextMessage());
    } else if (n == "poweroff") {
        if (!keyOk(c.value)) {
            qCInfo(lcAdmin) << "power off refused: wrong key";
            return true;
        }
        qCInfo(lcAdmin) << "power off";
        // The message has to go out before closeAll(), while there are still connections to carry
        // it.
        m_out.toAll(Json{{"servermessage", "serveroff"}});
        m_out.closeAll();
        emit poweredOff();
    } else if (n == "showhidesessiontime" || n == "sessionplus" || n == "sessiontimeronoff" || n == "sessiononend") {
        sessionCommand(c, peer);
    } else if (n.starts_with("flytxt")) {
        // Plain "flytxt" is caught further up and must stay ahead of this prefix test.
        flyingTextCommand(c);
    } else {
        return false;
    }
    return true;
}

void AdminCommands::sessionCommand(const Command &c, Peer &peer)
{
    const std::string &n = c.name;
    if (n == "sessiononend") {
        // This one carries no key: the connection must have proved it.
        if (!peer.isAdmin())
            return;
        // Any text but "end" reopens the session, but if it is switched on and its time is past,
        // the next tick ends it again.
        m_sessionEnded = c.valueText() == "end";
    } else {
        if (!c.value.is_object() || !keyOk(c.value.value("adminkey", Json())))
            return;
        const Json &v = c.value;
        if (n == "showhidesessiontime") {
            // Switches are the strings "true" and "false": a JSON boolean true, or no value,
            // counts as off.
            m_showTime = v.value("showhide", Json("")) == "true";
        } else if (n == "sessiontimeronoff") {
            m_sessionOn = v.value("onoff", Json("")) == "true";
        } else {
            // Hours and minutes from now, not added to the old end: [1, 30] ends the session in
            // 5400 seconds.
            const Json time = v.value("time", Json());
            if (!time.is_array() || time.size() != 2 || !time[0].is_number_integer() || !time[1].is_number_integer())
                return;
            m_sessionOffTime = QDateTime::currentSecsSinceEpoch() + time[0].get<qint64>() * 3600
                               + time[1].get<qint64>() * 60;
            m_sessionOn = true;
            m_sessionEnded = false;
        }
    }
    m_out.toAll(sessionMessage());
}

void AdminCommands::flyingTextCommand(const Command &c)
{
    const std::string &n = c.name;
    const bool on = c.valueText() == "1";
    if (n == "flytxtsave") {
        // Here the key is the value itself; the other commands carry it beside the value, in the
        // frame.
        if (!keyOk(c.value))
            return;
    } else {
        if (!keyOk(c.frame.value("adminkey", Json())))
            return;
        if (n == "flytxtislive")
            m_flyShow = on;
        else if (n == "flytxtanimation")
            m_flyAnimation = on;
        else if (n == "flytxtrcolor")
            m_flyRandomColor = on;
        else if (n == "flytxtchecked") {
            const auto index = TextFields::integer(c.frame.value("index", Json()));
            // Checked before the cast, as a negative index would turn into a huge size_t.
            if (!index || *index < 0 || *index >= int(m_templates.size()))
                return;
            m_templates[size_t(*index)]["isShow"] = on;
        } else {
            return;
        }
    }
    m_out.toAdmins(flyingTextMessage());
}

void AdminCommands::checkSessionEnd()
{
    // The ended flag lets the broadcast go out once and not at every tick.
    if (!m_sessionOn || m_sessionEnded || QDateTime::currentSecsSinceEpoch() < m_sessionOffTime)
        return;
    m_sessionEnded = true;
    m_out.toAll(sessionMessage());
}

} // namespace tuneloft::sim

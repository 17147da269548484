/*
 * Holds the admin panel's state and turns its actions into commands handed to the injected send
 * function. The setters compare before they store and emit, so a repeated value raises no signal.
 * Each action returns whether its command was sent. The session timer, the time display, random
 * colour and animation change their local state once the send succeeds; starting or ending a
 * session, the live switch and the template marks only send.
 */
#include "features/admin/AdminController.h"

#include "connection/SendCommand.h"
#include "features/admin/AdminCommands.h"
#include "storage/AppSettings.h"

#include <QLocale>
#include <QVariantMap>

#include <limits>

namespace tuneloft {

namespace {

RecordSchema templateSchema()
{
    // The same three names that templateRows() fills in; a new field belongs in both.
    return {{{"name"}, {"text"}, {"isShow"}}, {}};
}

// The player's templates with every field in its expected type, so that a row never hands
// a delegate a missing or odd value.
QVariantList templateRows(const QVariantList &templates)
{
    QVariantList rows;
    rows.reserve(templates.size());
    for (const QVariant &t : templates) {
        // An entry that is no map yields an empty one and still makes a row, with empty texts and
        // isShow false. Dropping it would shift the later rows against the index that
        // setTemplateShown() sends.
        const QVariantMap m = t.toMap();
        rows.append(QVariantMap{{QStringLiteral("name"), m.value(QStringLiteral("name")).toString()},
                                {QStringLiteral("text"), m.value(QStringLiteral("text")).toString()},
                                {QStringLiteral("isShow"), m.value(QStringLiteral("isShow")).toBool()}});
    }
    return rows;
}

} // namespace

AdminController::AdminController(SendCommand send, AppSettings *settings, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_settings(settings)
    , m_templates(new RecordListModel(templateSchema(), this))
{
}

QString AdminController::adminKey() const
{
    // Read anew for each command, so a changed key counts from the next one; without settings it
    // is empty.
    return m_settings ? m_settings->settings().adminkey : QString();
}

void AdminController::setSessionPickTime(int hour, int minute)
{
    if (hour == m_pickHour && minute == m_pickMinute)
        return;
    m_pickHour = hour;
    m_pickMinute = minute;
    emit sessionPickTimeChanged();
}

void AdminController::setSessionEnded(bool v)
{
    if (v == m_sessionEnded)
        return;
    m_sessionEnded = v;
    emit sessionEndedChanged();
}

void AdminController::setSessionOn(bool v)
{
    if (v == m_sessionOn)
        return;
    m_sessionOn = v;
    emit sessionOnChanged();
}

void AdminController::setSessionTimeShown(bool v)
{
    if (v == m_sessionTimeShown)
        return;
    m_sessionTimeShown = v;
    emit sessionTimeShownChanged();
}

QString AdminController::sessionEndText() const
{
    if (!m_sessionEndTime.isValid())
        return {};
    // Hours 00..23: a 1..24 hour would show half past midnight as "24:30" of the same date.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The fixed locale keeps the digits and the layout the same whatever the system's language.
    return us.toString(m_sessionEndTime, QString::fromUtf8("yyyy-MM-dd \u2013 HH:mm"));
}

void AdminController::setSessionTime(qint64 seconds)
{
    // Beyond about 292 million years the milliseconds overflow; such a time is not a time.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 1000;
    // A time out of range becomes an invalid QDateTime, which sessionEndText() shows as empty
    // text. 0 is a valid time, the start of the epoch.
    const QDateTime t = seconds > kLimit || seconds < -kLimit ? QDateTime()
                                                              : QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    if (t == m_sessionEndTime)
        return;
    m_sessionEndTime = t;
    emit sessionEndTimeChanged();
}

void AdminController::setFlyingText(const FlyingTextData &data)
{
    if (data == m_flyingText)
        return;
    m_flyingText = data;
    // The model is refilled before the signal, so that listeners find the rows and the flags in
    // step.
    m_templates->setRecords(templateRows(data.templates));
    emit flyingTextChanged();
}

bool AdminController::switchSessionOn()
{
    return m_send(protocol::sessionOnEnd(false));
}

bool AdminController::endSession()
{
    return m_send(protocol::sessionOnEnd(true));
}

bool AdminController::setSessionTimer(bool on)
{
    // Sent first: a refused command leaves the switch as it was.
    if (!m_send(protocol::sessionTimerOnOff(on, adminKey())))
        return false;
    setSessionOn(on);
    return true;
}

bool AdminController::sessionPlus(int hour, int minute)
{
    // The picked time is kept even when the send fails.
    setSessionPickTime(hour, minute);
    return m_send(protocol::sessionPlus(hour, minute, adminKey()));
}

bool AdminController::toggleSessionTimeShown()
{
    const bool show = !m_sessionTimeShown;
    if (!m_send(protocol::showHideSessionTime(show, adminKey())))
        return false;
    setSessionTimeShown(show);
    return true;
}

bool AdminController::toggleRandomColor()
{
    // Asks for the opposite of the present state and flips the local flag only once that is sent.
    if (!m_send(protocol::flyTxtRColor(!m_flyingText.random_color, adminKey())))
        return false;
    m_flyingText.random_color = !m_flyingText.random_color;
    emit flyingTextChanged();
    return true;
}

bool AdminController::toggleAnimation()
{
    if (!m_send(protocol::flyTxtAnimation(!m_flyingText.animation, adminKey())))
        return false;
    m_flyingText.animation = !m_flyingText.animation;
    emit flyingTextChanged();
    return true;
}

bool AdminController::toggleLive()
{
    // The flag stays as it is here; isShow changes only when setFlyingText() brings new data.
    return m_send(protocol::flyTxtIsLive(!m_flyingText.isShow, adminKey()));
}

bool AdminController::setTemplateShown(int index, bool shown)
{
    // The index is a row of the template model, so with 3 rows only 0 to 2 are sent.
    if (index < 0 || index >= m_templates->count())
        return false;
    return m_send(protocol::flyTxtChecked(shown, adminKey(), index));
}

bool AdminController::saveFlyingText()
{
    return m_send(protocol::flyTxtSave(adminKey()));
}

} // namespace tuneloft

#include "moc_AdminController.cpp"

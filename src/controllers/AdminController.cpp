/*
 * Holds the session timer values and the flying-text settings that QML binds to. The setters
 * compare, store and only then emit, so a repeated report causes no signal and a handler reads the
 * new value. The end-time text is built on demand from the stored time, which is why both share
 * one signal. The two toggles change the same flying-text value that a full report replaces, so a
 * later report overrides a local flip.
 */
#include "controllers/AdminController.h"

#include <QLocale>

#include <limits>

namespace tuneloft {

AdminController::AdminController(QObject *parent)
    : QObject(parent)
{
}

void AdminController::setSessionPickTime(int hour, int minute)
{
    // Hour and minute share one signal and are both stored before it, so a handler never sees a
    // new hour with an old minute.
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
    // Qt has no 1..24 hour pattern, so the hour is written by hand.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Only hour 0 is rewritten and the date stays: five past midnight on 2024-05-02 reads
    // "2024-05-02 – 24:05".
    const int hour = m_sessionEndTime.time().hour();
    return us.toString(m_sessionEndTime.date(), QStringLiteral("yyyy-MM-dd")) + QString::fromUtf8(" \u2013 ")
           + QStringLiteral("%1:%2")
                 .arg(hour == 0 ? 24 : hour, 2, 10, QLatin1Char('0'))
                 .arg(m_sessionEndTime.time().minute(), 2, 10, QLatin1Char('0'));
}

void AdminController::setSessionTime(qint64 seconds)
{
    // Beyond about 292 million years the milliseconds overflow; such a time is not a time.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 1000;
    // Both signs are checked before the conversion multiplies by 1000. Out-of-range input becomes
    // an invalid time, which sessionEndText() shows as an empty string.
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
    emit flyingTextChanged();
}

void AdminController::toggleRandomColor()
{
    // A flip always changes the value, so no comparison is needed before the signal.
    m_flyingText.random_color = !m_flyingText.random_color;
    emit flyingTextChanged();
}

void AdminController::toggleAnimation()
{
    m_flyingText.animation = !m_flyingText.animation;
    emit flyingTextChanged();
}

} // namespace tuneloft

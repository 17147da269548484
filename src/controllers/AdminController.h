#pragma once

#include "core/Registry.h"
#include "models/FlyingTextData.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The player's session timer and flying-text settings as last reported, plus the admin
// panel's local choices.
class AdminController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(AdminController)

    Q_PROPERTY(int sessionPickHour READ sessionPickHour NOTIFY sessionPickTimeChanged)
    Q_PROPERTY(int sessionPickMinute READ sessionPickMinute NOTIFY sessionPickTimeChanged)
    Q_PROPERTY(bool sessionEnded READ sessionEnded WRITE setSessionEnded NOTIFY sessionEndedChanged)
    Q_PROPERTY(bool sessionOn READ sessionOn WRITE setSessionOn NOTIFY sessionOnChanged)
    Q_PROPERTY(QDateTime sessionEndTime READ sessionEndTime NOTIFY sessionEndTimeChanged)
    // "yyyy-MM-dd – kk:mm" of the end time, hours 01..24 (midnight reads 24).
    Q_PROPERTY(QString sessionEndText READ sessionEndText NOTIFY sessionEndTimeChanged)
    Q_PROPERTY(bool sessionTimeShown READ sessionTimeShown WRITE setSessionTimeShown NOTIFY sessionTimeShownChanged)
    Q_PROPERTY(tuneloft::FlyingTextData flyingText READ flyingText NOTIFY flyingTextChanged)

public:
    explicit AdminController(QObject *parent);

    int sessionPickHour() const { return m_pickHour; }
    int sessionPickMinute() const { return m_pickMinute; }
    Q_INVOKABLE void setSessionPickTime(int hour, int minute);

    bool sessionEnded() const { return m_sessionEnded; }
    void setSessionEnded(bool v);
    bool sessionOn() const { return m_sessionOn; }
    void setSessionOn(bool v);
    bool sessionTimeShown() const { return m_sessionTimeShown; }
    void setSessionTimeShown(bool v);

    QDateTime sessionEndTime() const { return m_sessionEndTime; }
    QString sessionEndText() const;
    // The end time becomes that many seconds after 1970-01-01 00:00 UTC, in local time.
    Q_INVOKABLE void setSessionTime(qint64 seconds);

    FlyingTextData flyingText() const { return m_flyingText; }
    void setFlyingText(const FlyingTextData &data);
    Q_INVOKABLE void refreshFlyingText() { emit flyingTextChanged(); }
    // The panel's buttons flip these at once, ahead of the player's confirmation.
    Q_INVOKABLE void toggleRandomColor();
    Q_INVOKABLE void toggleAnimation();

signals:
    void sessionPickTimeChanged();
    void sessionEndedChanged();
    void sessionOnChanged();
    void sessionEndTimeChanged();
    void sessionTimeShownChanged();
    void flyingTextChanged();

private:
    int m_pickHour = 0;
    int m_pickMinute = 0;
    bool m_sessionEnded = false;
    bool m_sessionOn = false;
    QDateTime m_sessionEndTime = QDateTime::currentDateTime();
    bool m_sessionTimeShown = false;
    FlyingTextData m_flyingText;
};

} // namespace tuneloft

#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/admin/FlyingTextData.h"
#include "models/RecordListModel.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class AppSettings;

// The player's session timer and flying-text settings as last reported, plus the admin
// panel's local choices. The panel's intents build their commands here, with the admin key
// read from the settings at the moment of sending, and say whether the command went out.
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
    // "yyyy-MM-dd – HH:mm" of the end time in local time, empty when there is none.
    Q_PROPERTY(QString sessionEndText READ sessionEndText NOTIFY sessionEndTimeChanged)
    Q_PROPERTY(bool sessionTimeShown READ sessionTimeShown WRITE setSessionTimeShown NOTIFY sessionTimeShownChanged)
    Q_PROPERTY(tuneloft::FlyingTextData flyingText READ flyingText NOTIFY flyingTextChanged)
    // The flying-text templates, one row each with the roles name, text and isShow.
    Q_PROPERTY(tuneloft::RecordListModel *templates READ templates CONSTANT)

public:
    AdminController(SendCommand send, AppSettings *settings, QObject *parent);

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
    RecordListModel *templates() const { return m_templates; }

    // Intents of the panel. Each returns whether its command went out; local state moves
    // only when it did.
    // Starts the session again, or ends it now.
    Q_INVOKABLE bool switchSessionOn();
    Q_INVOKABLE bool endSession();
    Q_INVOKABLE bool setSessionTimer(bool on);
    // The session ends this long from now; the time is also kept as the picker's preset.
    Q_INVOKABLE bool sessionPlus(int hour, int minute);
    Q_INVOKABLE bool toggleSessionTimeShown();
    // Random colour and animation flip at once; live follows the player's next report.
    Q_INVOKABLE bool toggleRandomColor();
    Q_INVOKABLE bool toggleAnimation();
    Q_INVOKABLE bool toggleLive();
    // The template's box follows the player's next report, not the tap.
    Q_INVOKABLE bool setTemplateShown(int index, bool shown);
    Q_INVOKABLE bool saveFlyingText();

signals:
    void sessionPickTimeChanged();
    void sessionEndedChanged();
    void sessionOnChanged();
    void sessionEndTimeChanged();
    void sessionTimeShownChanged();
    void flyingTextChanged();

private:
    SendCommand m_send;
    AppSettings *m_settings = nullptr;
    QString adminKey() const;

    int m_pickHour = 0;
    int m_pickMinute = 0;
    bool m_sessionEnded = false;
    bool m_sessionOn = false;
    QDateTime m_sessionEndTime = QDateTime::currentDateTime();
    bool m_sessionTimeShown = false;
    FlyingTextData m_flyingText;
    RecordListModel *m_templates;
};

} // namespace tuneloft

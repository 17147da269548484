#pragma once

#include "core/Registry.h"
#include "storage/Settings.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class AppSettings;

// The settings screen's form. Each edit that changes the settings in use raises the
// unsaved-changes flag; only save stores them. The key, password, port and session message
// fields keep the text as typed, and say why when it was not taken into the settings.
class SettingsFormController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(SettingsFormController)

    // Lights the save control.
    Q_PROPERTY(bool unsavedChanges READ unsavedChanges WRITE setUnsavedChanges NOTIFY unsavedChangesChanged)
    // Why the last save failed, in a user's words; empty after a save that landed.
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)
    Q_PROPERTY(QString adminKeyField READ adminKeyField NOTIFY fieldsChanged)
    Q_PROPERTY(QString userKeyField READ userKeyField NOTIFY fieldsChanged)
    Q_PROPERTY(QString tvModePasswordField READ tvModePasswordField NOTIFY fieldsChanged)
    Q_PROPERTY(QString tvModePortField READ tvModePortField NOTIFY fieldsChanged)
    Q_PROPERTY(QString sessionMessageField READ sessionMessageField NOTIFY fieldsChanged)
    // Why a field's text was not taken into the settings; empty while it was.
    Q_PROPERTY(QString adminKeyProblem READ adminKeyProblem NOTIFY fieldsChanged)
    Q_PROPERTY(QString userKeyProblem READ userKeyProblem NOTIFY fieldsChanged)
    Q_PROPERTY(QString tvModePortProblem READ tvModePortProblem NOTIFY fieldsChanged)
    // Whether the secret fields show dots.
    Q_PROPERTY(bool hideUserKey MEMBER m_hideUserKey NOTIFY hideFlagsChanged)
    Q_PROPERTY(bool hideAdminKey MEMBER m_hideAdminKey NOTIFY hideFlagsChanged)
    Q_PROPERTY(bool hideTvPassword MEMBER m_hideTvPassword NOTIFY hideFlagsChanged)

public:
    // The fields follow the settings each time they are read from the store.
    explicit SettingsFormController(AppSettings *settings, QObject *parent = nullptr);

    bool unsavedChanges() const { return m_unsavedChanges; }
    void setUnsavedChanges(bool unsaved);

    // Each returns false when the value was refused (the settings keep their previous value).
    // Picking the colour already in use changes nothing.
    Q_INVOKABLE bool setThemeColor(const QColor &colour);
    Q_INVOKABLE void setTabletCtrlBarGlow(bool glow);
    Q_INVOKABLE void setStayConnectedMinimised(bool stay);
    // "start", "contain" or "end".
    Q_INVOKABLE bool setSearchMethod(const QString &method);
    // A whole number of items, at least 1.
    Q_INVOKABLE bool setPageSize(const QString &size);
    // "AZ" or "ZA"; the sort direction follows.
    Q_INVOKABLE bool setSorting(const QString &sorting);
    // The field takes the text whatever it is; a key holding ' would make every command that
    // carries it unsendable, so it is refused and the field says why.
    Q_INVOKABLE bool editUserKey(const QString &text);
    Q_INVOKABLE bool editAdminKey(const QString &text);
    Q_INVOKABLE bool editTvModePassword(const QString &text);
    // Digits naming a port from 1 to 65535; anything else leaves the previous port.
    Q_INVOKABLE bool editTvModePort(const QString &text);
    // What the session-end screen shows.
    Q_INVOKABLE void editSessionMessage(const QString &text);

    // Stores the settings in use; saved tells how it went, and a success lowers the flag. A
    // failure leaves it raised: what is shown is not what is stored.
    Q_INVOKABLE void save();

    QString saveProblem() const { return m_saveProblem; }
    QString adminKeyField() const { return m_adminKeyField; }
    QString userKeyField() const { return m_userKeyField; }
    QString tvModePasswordField() const { return m_tvModePasswordField; }
    QString tvModePortField() const { return m_tvModePortField; }
    QString sessionMessageField() const { return m_sessionMessageField; }
    QString adminKeyProblem() const { return m_adminKeyProblem; }
    QString userKeyProblem() const { return m_userKeyProblem; }
    QString tvModePortProblem() const { return m_tvModePortProblem; }

signals:
    void unsavedChangesChanged();
    void fieldsChanged();
    void hideFlagsChanged();
    void saved(bool ok);
    void saveProblemChanged();

private:
    void resetFields();
    // Applies an edit to a copy of the settings; a real change replaces them and raises the flag.
    template <class Edit>
    bool editSettings(Edit &&edit);
    bool editKey(QString &field, QString &problem, QString Settings::*member, const QString &text);

    AppSettings *m_settings;
    bool m_unsavedChanges = false;
    QString m_saveProblem;
    // Placeholders until the stored values are read.
    QString m_adminKeyField = QStringLiteral("730462");
    QString m_userKeyField = QStringLiteral("358190");
    QString m_tvModePasswordField = QStringLiteral("927514");
    QString m_tvModePortField = QStringLiteral("5000");
    QString m_sessionMessageField = QStringLiteral("Session End: \nThank You.");
    QString m_adminKeyProblem;
    QString m_userKeyProblem;
    QString m_tvModePortProblem;
    bool m_hideUserKey = true;
    bool m_hideAdminKey = true;
    bool m_hideTvPassword = true;
};

} // namespace tuneloft

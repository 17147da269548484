/*
 * Turns what is typed or picked on the settings screen into checked changes to AppSettings, and
 * tracks whether those changes have been stored. Apart from the stay-connected switch, an edit
 * goes through editSettings, which changes a copy and writes it back only if it differs. Typed
 * text also lands in a field member at once, so a refused value stays visible beside its problem
 * text. AppSettings::restored refills those members, and save compares snapshots to decide whether
 * the flag may drop.
 */
#include "features/settings/SettingsFormController.h"

#include "storage/AppSettings.h"
#include "storage/KeyValueStore.h"

#include <QPointer>
#include <QRegularExpression>

namespace tuneloft {

SettingsFormController::SettingsFormController(AppSettings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    if (m_settings)
        connect(m_settings, &AppSettings::restored, this, &SettingsFormController::resetFields);
}

// Connected only when m_settings is not null, which is why it is used here without a check. The
// problems are cleared along with the texts they were about, before the one signal that announces
// them all.
void SettingsFormController::resetFields()
{
    const Settings s = m_settings->settings();
    m_userKeyField = s.userkey;
    m_adminKeyField = s.adminkey;
    m_tvModePasswordField = s.tvmodepassword;
    m_tvModePortField = s.tvmodeport;
    m_sessionMessageField = s.sessionmsg;
    m_userKeyProblem.clear();
    m_adminKeyProblem.clear();
    m_tvModePortProblem.clear();
    emit fieldsChanged();
}

void SettingsFormController::setUnsavedChanges(bool unsaved)
{
    if (unsaved == m_unsavedChanges)
        return;
    m_unsavedChanges = unsaved;
    emit unsavedChangesChanged();
}

// Comparing whole Settings values means that setting a value to what it already is neither calls
// setSettings nor raises the flag. False therefore means "nothing changed", which callers that
// report acceptance must not pass on as a refusal.
template <class Edit>
bool SettingsFormController::editSettings(Edit &&edit)
{
    if (!m_settings)
        return false;
    Settings s = m_settings->settings();
    edit(s);
    if (s == m_settings->settings())
        return false;
    m_settings->setSettings(s);
    setUnsavedChanges(true);
    return true;
}

// Returns the result of editSettings, so false covers both an invalid colour and the colour
// already in use. The alpha is kept: opaque red is stored as 0xFFFF0000.
bool SettingsFormController::setThemeColor(const QColor &colour)
{
    if (!colour.isValid())
        return false;
    return editSettings([&](Settings &s) { s.primarythemecolor = colour.rgba(); });
}

void SettingsFormController::setTabletCtrlBarGlow(bool glow)
{
    editSettings([&](Settings &s) { s.tabletctrlbarglow = glow; });
}

// This value is held by AppSettings outside the Settings struct, so editSettings cannot compare it
// and the check for a real change is made here.
void SettingsFormController::setStayConnectedMinimised(bool stay)
{
    if (!m_settings || stay == m_settings->stayConnectedMinimised())
        return;
    m_settings->setStayConnectedMinimised(stay);
    setUnsavedChanges(true);
}

// An accepted method returns true even when it is the current one, so the result of editSettings
// is ignored.
bool SettingsFormController::setSearchMethod(const QString &method)
{
    static const QStringList methods = {QStringLiteral("start"), QStringLiteral("contain"), QStringLiteral("end")};
    if (!methods.contains(method))
        return false;
    editSettings([&](Settings &s) { s.searchmethod = method; });
    return true;
}

bool SettingsFormController::setPageSize(const QString &size)
{
    // Storing the parsed number rather than the text drops signs and leading zeros: "007" is
    // stored as "7", while "0" and "abc" are refused.
    bool ok = false;
    const int n = size.toInt(&ok);
    if (!ok || n < 1)
        return false;
    // The text goes bare into library queries: keep it canonical.
    editSettings([&](Settings &s) { s.pagesize = QString::number(n); });
    return true;
}

bool SettingsFormController::setSorting(const QString &sorting)
{
    if (sorting != QLatin1String("AZ") && sorting != QLatin1String("ZA"))
        return false;
    editSettings([&](Settings &s) { s.sorting = sorting; });
    return true;
}

// The field and its problem are both set before the signal, so a listener sees a matching pair.
// With "12'4" the field shows that text and the settings keep the earlier key.
bool SettingsFormController::editKey(QString &field, QString &problem, QString Settings::*member, const QString &text)
{
    field = text;
    const bool carried = !text.contains(QLatin1Char('\''));
    problem = carried ? QString() : tr("A key cannot contain the ' character");
    emit fieldsChanged();
    if (carried)
        editSettings([&](Settings &s) { s.*member = text; });
    return carried;
}

bool SettingsFormController::editUserKey(const QString &text)
{
    return editKey(m_userKeyField, m_userKeyProblem, &Settings::userkey, text);
}

bool SettingsFormController::editAdminKey(const QString &text)
{
    return editKey(m_adminKeyField, m_adminKeyProblem, &Settings::adminkey, text);
}

bool SettingsFormController::editTvModePassword(const QString &text)
{
    m_tvModePasswordField = text;
    emit fieldsChanged();
    editSettings([&](Settings &s) { s.tvmodepassword = text; });
    return true;
}

bool SettingsFormController::editTvModePort(const QString &text)
{
    m_tvModePortField = text;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    // The pattern comes first because toInt alone would also take a sign, as in "+80". Text that
    // fails it becomes 0, which the range check refuses; "70000" passes the pattern and fails the
    // range. "08080" is stored as "8080" while the field keeps the zero.
    const int port = digits.match(text).hasMatch() ? text.toInt() : 0;
    // An empty or out-of-range port would break every address built from it.
    const bool ok = port >= 1 && port <= 65535;
    m_tvModePortProblem = ok ? QString() : tr("Enter a port from 1 to 65535");
    emit fieldsChanged();
    if (ok)
        editSettings([&](Settings &s) { s.tvmodeport = QString::number(port); });
    return ok;
}

void SettingsFormController::editSessionMessage(const QString &text)
{
    m_sessionMessageField = text;
    emit fieldsChanged();
    // Raising the flag lets the settings screen store the message with the next save.
    editSettings([&](Settings &s) { s.sessionmsg = text; });
}

void SettingsFormController::save()
{
    if (!m_settings)
        return;
    // Edits made while the save runs keep the flag raised.
    const Settings saving = m_settings->settings();
    const bool stay = m_settings->stayConnectedMinimised();
    // The callback may run after this object is gone, hence the QPointer. The snapshots are
    // captured by value, so an edit made meanwhile makes the comparison fail and leaves the flag
    // up. The flag and the problem are updated before saved is emitted, so its listeners read the
    // new state.
    m_settings->save([self = QPointer(this), saving, stay](const SaveResult &r) {
        if (!self)
            return;
        if (r.ok && self->m_settings->settings() == saving && self->m_settings->stayConnectedMinimised() == stay)
            self->setUnsavedChanges(false);
        if (self->m_saveProblem != r.reason) {
            self->m_saveProblem = r.reason;
            emit self->saveProblemChanged();
        }
        emit self->saved(r.ok);
    });
}

} // namespace tuneloft

#include "moc_SettingsFormController.cpp"

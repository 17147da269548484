/*
 * Builds the admin panel's command texts by chaining pieces onto singleQuoted(), or through
 * keyed() for the save command. The functions keep no state and send nothing; they return the text
 * to the caller. The literal pieces carry the braces, quotes and spacing, which differ between
 * commands, while keys and values go in as pieces of their own.
 */
#include "features/admin/AdminCommands.h"

#include "protocol/CommandText.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kSessionOnEnd("sessiononend");
const CommandKey kSessionTimerOnOff("sessiontimeronoff");
const CommandKey kSessionPlus("sessionplus");
const CommandKey kShowHideSessionTime("showhidesessiontime");
const CommandKey kFlyTxtSave("flytxtsave");
const CommandKey kFlyTxtChecked("flytxtchecked");
const CommandKey kFlyTxtIsLive("flytxtislive");
const CommandKey kFlyTxtAnimation("flytxtanimation");
const CommandKey kFlyTxtRColor("flytxtrcolor");

// Shared by the three switches that differ in their key alone.
QString flyTxtToggle(const CommandKey &key, bool on, const QString &adminKey)
{
    return singleQuoted()("{'")(key)("': '")(bit(on))("', 'adminkey': '")(adminKey)("'}");
}

} // namespace

QString sessionOnEnd(bool ended)
{
    // The flag picks the whole tail of the text. This is the one command here that carries no
    // admin key.
    return singleQuoted()("{'")(kSessionOnEnd)(ended ? "':'end'}" : "':'on'}");
}

QString sessionTimerOnOff(bool on, const QString &adminKey)
{
    return singleQuoted()("{'")(kSessionTimerOnOff)("': {'onoff': '")(boolText(on))("', 'adminkey': '")(
        adminKey)("'} }");
}

QString sessionPlus(int hour, int minute, const QString &adminKey)
{
    // Hour and minute go in as bare numbers: 1 and 30 give [1, 30].
    return singleQuoted()("{'")(kSessionPlus)("': {'time': [")(hour)(", ")(minute)("], 'adminkey': '")(
        adminKey)("'} }");
}

QString showHideSessionTime(bool show, const QString &adminKey)
{
    return singleQuoted()("{'")(kShowHideSessionTime)("':{'adminkey': '")(adminKey)("', 'showhide': '")(boolText(show))(
        "'}}");
}

QString flyTxtSave(const QString &adminKey)
{
    return keyed(kFlyTxtSave, adminKey);
}

QString flyTxtChecked(bool checked, const QString &adminKey, int index)
{
    // The checked state is a quoted bit, but the index is a bare number.
    return singleQuoted()("{'")(kFlyTxtChecked)("': '")(bit(checked))("', 'adminkey': '")(adminKey)("', 'index': ")(
        index)(" }");
}

QString flyTxtIsLive(bool on, const QString &adminKey)
{
    return flyTxtToggle(kFlyTxtIsLive, on, adminKey);
}

QString flyTxtAnimation(bool on, const QString &adminKey)
{
    return flyTxtToggle(kFlyTxtAnimation, on, adminKey);
}

QString flyTxtRColor(bool on, const QString &adminKey)
{
    return flyTxtToggle(kFlyTxtRColor, on, adminKey);
}

} // namespace tuneloft::protocol

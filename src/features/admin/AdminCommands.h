#pragma once

// The admin panel's commands: session timer and flying text (the admin check and the first
// session and flying-text requests go with the initial requests, protocol/Requests.h). Texts
// follow the rules of protocol/CommandText.h (a null text is a refused command).
#include <QString>

namespace tuneloft::protocol {

// {'sessiononend':'on'} or, when ended, {'sessiononend':'end'}.
QString sessionOnEnd(bool ended);
// {'sessiontimeronoff': {'onoff': 'true', 'adminkey': '<key>'} }
QString sessionTimerOnOff(bool on, const QString &adminKey);
// {'sessionplus': {'time': [h, m], 'adminkey': '<key>'} }
QString sessionPlus(int hour, int minute, const QString &adminKey);
// {'showhidesessiontime':{'adminkey': '<key>', 'showhide': 'true'}}
QString showHideSessionTime(bool show, const QString &adminKey);
QString flyTxtSave(const QString &adminKey);
// {'flytxtchecked': '1', 'adminkey': '<key>', 'index': <i> }
QString flyTxtChecked(bool checked, const QString &adminKey, int index);
// The three toggles below send '1' to switch the feature on, '0' to switch
// it off: {'flytxtislive': '1', 'adminkey': '<key>'}.
QString flyTxtIsLive(bool on, const QString &adminKey);
QString flyTxtAnimation(bool on, const QString &adminKey);
QString flyTxtRColor(bool on, const QString &adminKey);

} // namespace tuneloft::protocol

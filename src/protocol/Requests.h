#pragma once

// The requests the remote sends right after connecting, and the plain {'get': ...} requests.
// Each feature's other commands are built in its own folder (features/<feature>/*Commands.h).
#include "protocol/CommandKey.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tuneloft::protocol {

// The files feature browses with the same keys.
extern const CommandKey kGetUserFiles;
extern const CommandKey kGetNetworkFiles;

// {'get': '<name>'} for gas, kb, getlibraries, getplaylistcollection, getplaylistitems,
// getfavoriteitems, geteq, getemojimsg; null for a name that is no declared command word.
QString request(QStringView name);
// {'get':'gettvshowfile', 'q':'<search>'}
QString getTvShowFile(const QString &search);
QString chkAdmin(const QString &adminKey);
QString sessionInfo(const QString &adminKey);
QString flyTxt(const QString &adminKey);
// {'getuserfiles': ',,' }
QString getUserFilesTop();
// {"getnetworkfiles": ",," }
QString getNetworkFilesTop();

// The requests sent right after connecting, in sending order. An entry is null when the admin
// key or the search text cannot be carried; the sender refuses that one and goes on with the
// rest.
QStringList initialRequests(const QString &adminKey, const QString &tvSearchText);

} // namespace tuneloft::protocol

/*
 * Builds request texts from fixed pieces, with names and values passed through the quoting
 * builders. Names are CommandKey constants; request wraps one in a 'get', while the admin requests
 * go through keyed with the key as their value. initialRequests calls these builders and gathers
 * the results into one list.
 */
#include "protocol/Requests.h"

#include "protocol/CommandText.h"

namespace tuneloft::protocol {

// These two are visible outside this file only because the header declares them extern; a const at
// namespace scope is otherwise local.
const CommandKey kGetUserFiles("getuserfiles");
const CommandKey kGetNetworkFiles("getnetworkfiles");

namespace {

const CommandKey kGet("get");
const CommandKey kFeatures("gas");
const CommandKey kKeyboards("kb");
const CommandKey kLibraries("getlibraries");
const CommandKey kCollections("getplaylistcollection");
const CommandKey kPlaylist("getplaylistitems");
const CommandKey kFavorites("getfavoriteitems");
const CommandKey kEqualizer("geteq");
const CommandKey kEmojiMessages("getemojimsg");
const CommandKey kTvShowFile("gettvshowfile");
const CommandKey kChkAdmin("chkadmin");
const CommandKey kSessionInfo("sessioninfo");
const CommandKey kFlyTxt("flytxt");

QString request(const CommandKey &name)
{
    return singleQuoted()("{'")(kGet)("': '")(name)("'}");
}

} // namespace

QString request(QStringView name)
{
    // A name given as plain text is checked before it is placed between the quotes; the overload
    // taking a CommandKey skips this.
    if (!isCommandName(name))
        return {};
    return singleQuoted()("{'")(kGet)("': '")(name)("'}");
}

QString getTvShowFile(const QString &search)
{
    return singleQuoted()("{'")(kGet)("':'")(kTvShowFile)("', 'q':'")(search)("'}");
}

QString chkAdmin(const QString &adminKey)
{
    return keyed(kChkAdmin, adminKey);
}

QString sessionInfo(const QString &adminKey)
{
    return keyed(kSessionInfo, adminKey);
}

QString flyTxt(const QString &adminKey)
{
    return keyed(kFlyTxt, adminKey);
}

QString getUserFilesTop()
{
    return singleQuoted()("{'")(kGetUserFiles)("': ',,' }");
}

// Uses double quotes where getUserFilesTop uses single ones, so the builder has to be the matching
// doubleQuoted.
QString getNetworkFilesTop()
{
    return doubleQuoted()("{\"")(kGetNetworkFiles)("\": \",,\" }");
}

// A null entry keeps its place, so the list has 14 entries whatever the arguments.
QStringList initialRequests(const QString &adminKey, const QString &tvSearchText)
{
    return {
        chkAdmin(adminKey),          sessionInfo(adminKey),   request(kFeatures), request(kKeyboards),
        request(kLibraries),         request(kCollections),   request(kPlaylist), request(kFavorites),
        request(kEqualizer),         request(kEmojiMessages), getUserFilesTop(),  getNetworkFilesTop(),
        getTvShowFile(tvSearchText), flyTxt(adminKey),
    };
}

} // namespace tuneloft::protocol

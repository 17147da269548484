/*
 * Writes the commands that list folders and queue files, for the user's files and for the network
 * drive. A folder and a name travel as one value, joined by ",,". The two helpers hold the shape
 * of the queueing commands, and the public functions only choose the key. The network drive also
 * has forms that take a reference already joined.
 */
#include "features/files/FileCommands.h"

#include "features/files/FolderPath.h"
#include "protocol/CommandText.h"
#include "protocol/Requests.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kAddUserFilePlayNow("adduserfileplaynow");
const CommandKey kAddUserFileToNext("adduserfiletonext");
const CommandKey kAddUserFileToPlaylist("adduserfiletoplaylist");
const CommandKey kAddNetworkFilePlayNow("addnetworkfileplaynow");
const CommandKey kAddNetworkFileToNext("addnetworkfiletonext");
const CommandKey kAddNetworkFileToPlaylist("addnetworkfiletoplaylist");

QString userFile(const CommandKey &key, const QString &root, const QString &name)
{
    // The quotes in the literal pieces must match the writer's kind. Root "Music" and name "a.mp3"
    // under kAddUserFileToNext give {'adduserfiletonext':'Music,,a.mp3'}.
    return singleQuoted()("{'")(key)("':'")(root)(",,")(name)("'}");
}

QString networkFile(const CommandKey &key, const QString &folder, const QString &name)
{
    return doubleQuoted()("{\"")(key)("\":\"")(folder)(",,")(name)("\"}");
}

} // namespace

// --- User files -------------------------------------------------------------

QString getUserFilesUp(const QString &root)
{
    // The name after the separator is left empty, so the request is for the parent itself and not
    // for a folder inside it.
    return singleQuoted()("{'")(kGetUserFiles)("': '")(FolderPath::parent(root))(",,'}");
}

QString getUserFilesDir(const QString &root, const QString &folder)
{
    // The spaces after the colon and before the closing brace belong to this form; the queueing
    // commands have neither.
    return singleQuoted()("{'")(kGetUserFiles)("': '")(root)(",,")(folder)("' }");
}

QString addUserFilePlayNow(const QString &root, const QString &name)
{
    return userFile(kAddUserFilePlayNow, root, name);
}

QString addUserFileToNext(const QString &root, const QString &name)
{
    return userFile(kAddUserFileToNext, root, name);
}

QString addUserFileToPlaylist(const QString &root, const QString &name)
{
    return userFile(kAddUserFileToPlaylist, root, name);
}

// --- Network drive ----------------------------------------------------------

QString getNetworkFilesUp(const QString &root)
{
    return doubleQuoted()("{\"")(kGetNetworkFiles)("\": \"")(FolderPath::parent(root))(",,\"}");
}

QString getNetworkFilesDir(const QString &root, const QString &name)
{
    return doubleQuoted()("{\"")(kGetNetworkFiles)("\": \"")(root)(",,")(name)("\" }");
}

QString addNetworkFilePlayNow(const QString &folder, const QString &name)
{
    return networkFile(kAddNetworkFilePlayNow, folder, name);
}

QString addNetworkFileToNext(const QString &folder, const QString &name)
{
    return networkFile(kAddNetworkFileToNext, folder, name);
}

QString addNetworkFileToPlaylist(const QString &folder, const QString &name)
{
    return networkFile(kAddNetworkFileToPlaylist, folder, name);
}

QString addNetworkFilePlayNowRef(const QString &fileRef)
{
    // The reference already contains folder, separator and name, so it goes in as a single value.
    // These forms use single quotes, unlike the ones built by networkFile().
    return keyedTight(kAddNetworkFilePlayNow, fileRef);
}

QString addNetworkFileToNextRef(const QString &fileRef)
{
    return keyedTight(kAddNetworkFileToNext, fileRef);
}

QString addNetworkFileToPlaylistRef(const QString &fileRef)
{
    return keyedTight(kAddNetworkFileToPlaylist, fileRef);
}

} // namespace tuneloft::protocol

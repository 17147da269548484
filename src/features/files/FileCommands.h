#pragma once

// The user files' and the network drive's commands (each top folder is asked for with the
// initial requests, protocol/Requests.h). Texts follow the rules of protocol/CommandText.h (a
// null text is a refused command).
#include "protocol/QueueAction.h"
#include "protocol/Requests.h"

#include <QString>

namespace tuneloft::protocol {

// How one kind of folder listing is asked for: its top folder, the folder above a root and a
// folder inside it.
struct FolderCommands
{
    QString (*top)();
    QString (*up)(const QString &root);
    QString (*dir)(const QString &root, const QString &name);
};

// --- User files (single quotes) --------------------------------------------

// {'getuserfiles': '<parent of root>,,'}
QString getUserFilesUp(const QString &root);
// {'getuserfiles': '<root>,,<folder>' }
QString getUserFilesDir(const QString &root, const QString &folder);
QString addUserFilePlayNow(const QString &root, const QString &name);
QString addUserFileToNext(const QString &root, const QString &name);
QString addUserFileToPlaylist(const QString &root, const QString &name);
inline constexpr QueueCommands<const QString &, const QString &> kUserFileQueue{
    &addUserFileToPlaylist, &addUserFileToNext, &addUserFilePlayNow};
inline constexpr FolderCommands kUserFolders{&getUserFilesTop, &getUserFilesUp, &getUserFilesDir};

// --- Network drive ---------------------------------------------------------

// The drive screen's forms use double quotes.
// {"getnetworkfiles": "<parent of root>,,"}
QString getNetworkFilesUp(const QString &root);
// {"getnetworkfiles": "<root>,,<name>" }
QString getNetworkFilesDir(const QString &root, const QString &name);
// {"addnetworkfileplaynow":"<folder>,,<name>"}
QString addNetworkFilePlayNow(const QString &folder, const QString &name);
QString addNetworkFileToNext(const QString &folder, const QString &name);
QString addNetworkFileToPlaylist(const QString &folder, const QString &name);
inline constexpr QueueCommands<const QString &, const QString &> kNetworkFileQueue{
    &addNetworkFileToPlaylist, &addNetworkFileToNext, &addNetworkFilePlayNow};
inline constexpr FolderCommands kNetworkFolders{&getNetworkFilesTop, &getNetworkFilesUp, &getNetworkFilesDir};

// The local video player queues the same file in single quotes, with the
// reference (folder + ",," + name) it was given: {'addnetworkfileplaynow':'<ref>'}.
QString addNetworkFilePlayNowRef(const QString &fileRef);
QString addNetworkFileToNextRef(const QString &fileRef);
QString addNetworkFileToPlaylistRef(const QString &fileRef);
inline constexpr QueueCommands<const QString &> kNetworkFileRefQueue{
    &addNetworkFileToPlaylistRef, &addNetworkFileToNextRef, &addNetworkFilePlayNowRef};

} // namespace tuneloft::protocol

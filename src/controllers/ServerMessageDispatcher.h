#pragma once

#include "models/JsonTypes.h"

#include <QByteArray>

#include <functional>

namespace tuneloft {

class AdminController;
class ArtistsController;
class EmojiMessageController;
class EqualizerController;
class FileUploadController;
class HomeTvShowController;
class LibraryContentController;
class MyStorageController;
class Navigator;
class NetworkDriveController;
class Registry;
class ServerDataController;
class YtController;

// Applies each frame the player sends to the controllers. Keys are handled in one fixed
// order, whatever their order in the frame, because some read what an earlier one wrote
// (the admin flag before the session state). A wrong-typed value stops the frame at that
// key; what was applied before it stays.
class ServerMessageDispatcher
{
public:
    // Looks its targets up now, creating lazily registered ones. logout runs when the player
    // announces that it shuts down.
    ServerMessageDispatcher(Registry &registry, std::function<void()> logout);

    // Never throws; problems are reported on the console without quoting the frame.
    void dispatch(const QByteArray &frame);

private:
    using Handler = void (ServerMessageDispatcher::*)(const Json &);
    struct Entry
    {
        const char *key;
        Handler handler;
    };
    static const Entry kEntries[];
    static int indexOf(const std::string &key);

    void serverMessage(const Json &v);
    void chkAdmin(const Json &v);
    void flyingText(const Json &v);
    void sessionInfo(const Json &v);
    void features(const Json &v);
    void playlistItems(const Json &v);
    void libraries(const Json &v);
    void artists(const Json &v);
    void libraryPage(const Json &v);
    void audioTracks(const Json &v);
    void volume(const Json &v);
    void mute(const Json &v);
    void repeat(const Json &v);
    void audioChannel(const Json &v);
    void audioTrack(const Json &v);
    void originalRatio(const Json &v);
    void keyboardLayouts(const Json &v);
    void currentIndex(const Json &v);
    void playState(const Json &v);
    void durationChanged(const Json &v);
    void positionChanged(const Json &v);
    void duration(const Json &v);
    void playlistCollections(const Json &v);
    void collectionItems(const Json &v);
    void favoriteItems(const Json &v);
    void equalizer(const Json &v);
    void emojiMessages(const Json &v);
    void userFiles(const Json &v);
    void networkFiles(const Json &v);
    void tvShowItems(const Json &v);
    void tvShowFiles(const Json &v);
    void searchResults(const Json &v);
    void moreSearchResults(const Json &v);
    void downloadList(const Json &v);

    bool isAdmin() const;

    std::function<void()> m_logout;
    MyStorageController *m_storage;
    AdminController *m_admin;
    ServerDataController *m_data;
    LibraryContentController *m_content;
    ArtistsController *m_artists;
    EqualizerController *m_equalizer;
    EmojiMessageController *m_emoji;
    FileUploadController *m_fileUpload;
    NetworkDriveController *m_networkDrive;
    HomeTvShowController *m_tvShow;
    YtController *m_yt;
    Navigator *m_navigator;
};

} // namespace tuneloft

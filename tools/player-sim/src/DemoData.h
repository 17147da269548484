#pragma once

#include "LooseReader.h"

#include <QString>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tuneloft::sim {

struct LibraryItem
{
    int id = 0;
    std::string title;
    int seconds = 0;
    std::string path;
    bool hasThumb = false;
    int playCount = 0;
    int favourite = 0;
    int width = 0, height = 0; // 0: an item without a picture size (audio)
    std::string extra;
    int artistId = 0;
};

struct Library
{
    int id = 0;
    std::string name;
    std::string type; // as the player reports it, letter case included
    std::vector<LibraryItem> items;
    std::vector<Json> artists; // artist records
};

struct Channel
{
    std::string logo, name, stream;
};

struct ChannelGroup
{
    std::string name;
    std::vector<Channel> channels;
};

struct ChannelFile
{
    std::string filename;
    std::vector<ChannelGroup> groups;
};

// The content the simulated player holds: generated once from the seed, so a
// seed always gives the same libraries, channels and search results.
class DemoData
{
public:
    DemoData(quint32 seed, QString mediaBase);

    const QString &mediaBase() const { return m_mediaBase; }
    std::vector<Library> &libraries() { return m_libraries; }
    Library *library(int id);
    Library *libraryByTable(int id, const std::string &table);
    LibraryItem *findItem(int id, const std::string &table);
    std::optional<std::pair<Library *, LibraryItem *>> findItemByPath(const std::string &path);

    Json libraryItemJson(const Library &lib, const LibraryItem &item) const;
    Json favouriteJson(const Library &lib, const LibraryItem &item) const;

    // Saved playlist collections in the order the player keeps them: name, list of [title, location].
    std::vector<std::pair<std::string, Json>> &collections() { return m_collections; }
    const std::vector<ChannelFile> &channelFiles() const { return m_channelFiles; }
    const std::map<std::string, Json> &networkFolders() const { return m_networkFolders; }
    const Json &keyboards() const { return m_keyboards; }
    const Json &emojiMessages() const { return m_emojiMessages; }
    const Json &flyingTemplates() const { return m_flyingTemplates; }

    // One page of online video search results; the same query and page always give the same results.
    Json videoResults(const std::string &query, int page) const;
    static constexpr int kVideoPages = 3;

    // Playable address of a media name on the simulator's own HTTP server.
    std::string mediaUrl(const std::string &name) const;

private:
    std::string pick(const std::vector<std::string> &words);
    void makeLibraries();
    void makeCollections();
    void makeChannels();
    void makeNetworkDrive();
    void makeSmallLists();

    std::mt19937 m_rng;
    QString m_mediaBase;
    std::vector<Library> m_libraries;
    std::vector<std::pair<std::string, Json>> m_collections;
    std::vector<ChannelFile> m_channelFiles;
    std::map<std::string, Json> m_networkFolders;
    Json m_keyboards, m_emojiMessages, m_flyingTemplates;
};

} // namespace tuneloft::sim

#pragma once

#include "CommandHandler.h"
#include "DemoData.h"
#include "PlayerState.h"
#include "UserFilesFolder.h"

namespace tuneloft::sim {

// Everything the remote can queue: library items, network-drive and user
// files, addresses with a title, online videos; each now, next or last.
class QueueCommands : public CommandHandler
{
public:
    QueueCommands(PlayerState &player, DemoData &data, UserFilesFolder &files)
        : m_player(player)
        , m_data(data)
        , m_files(files)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

private:
    enum class Where { Now, Next, Last };
    void queue(Where where, const std::vector<PlaylistEntry> &entries);
    std::optional<PlaylistEntry> libraryEntry(const std::string &reference);
    std::optional<PlaylistEntry> networkEntry(const std::string &reference);
    std::optional<PlaylistEntry> userFileEntry(const std::string &reference);
    std::optional<PlaylistEntry> addressEntry(const Json &pair);

    PlayerState &m_player;
    DemoData &m_data;
    UserFilesFolder &m_files;
};

} // namespace tuneloft::sim

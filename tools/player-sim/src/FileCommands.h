#pragma once

#include "CommandHandler.h"
#include "DemoData.h"
#include "UserFilesFolder.h"

namespace tuneloft::sim {

// Folder listings of the user files (a real folder) and of the network drive.
class FileCommands : public CommandHandler
{
public:
    FileCommands(const DemoData &data, const UserFilesFolder &files)
        : m_data(data)
        , m_files(files)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

private:
    const DemoData &m_data;
    const UserFilesFolder &m_files;
};

} // namespace tuneloft::sim

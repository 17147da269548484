#include "FileCommands.h"

#include "TextFields.h"

namespace tuneloft::sim {

bool FileCommands::handle(const Command &c, Peer &peer)
{
    if (c.name != "getuserfiles" && c.name != "getnetworkfiles")
        return false;
    const auto [folder, name] = TextFields::folderAndName(c.valueText());
    const std::string path = UserFilesFolder::join(folder, name);
    if (c.name == "getuserfiles") {
        // A folder that is gone (or never was) lists as empty rather than leaving the remote waiting.
        const auto listing = m_files.listing(path);
        peer.send(Json{{"getuserfiles",
                        listing ? *listing : Json{{"root", path}, {"dirs", Json::array()}, {"files", Json::array()}}}});
    } else {
        const auto it = m_data.networkFolders().find(path);
        peer.send(Json{
            {"getnetworkfiles",
             Json{{"root", path}, {"filelist", it == m_data.networkFolders().end() ? Json::array() : it->second}}}});
    }
    return true;
}

} // namespace tuneloft::sim

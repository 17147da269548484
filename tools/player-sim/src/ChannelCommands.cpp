/*
 * Answers the two TV list requests from the demo data. handle() picks the reply builder by command
 * name, and channelFiles() and channels() each scan the read-only tree of files, groups and
 * channels and wrap the result under the command's own name. Nothing is stored between calls.
 */
#include "ChannelCommands.h"

#include "LibraryCommands.h"

namespace tuneloft::sim {

bool ChannelCommands::handle(const Command &c, Peer &peer)
{
    if (c.name == "gettvshowfile") {
        // The search sits under its own key of the frame, not in the command's value; a missing or
        // non-text q counts as an empty search.
        const Json q = c.frame.value("q", Json(""));
        peer.send(channelFiles(q.is_string() ? q.get<std::string>() : std::string()));
    } else if (c.name == "gettvshowitems") {
        peer.send(channels(c.value));
    } else {
        return false;
    }
    return true;
}

Json ChannelCommands::channelFiles(const std::string &search) const
{
    // A search keeps the files and groups that hold matching channels, with matching counts.
    Json files = Json::array();
    for (const ChannelFile &file : m_data.channelFiles()) {
        Json groups = Json::array();
        for (const ChannelGroup &group : file.groups) {
            int count = 0;
            for (const Channel &ch : group.channels)
                count += LibraryCommands::matches(ch.name, search, "contain") ? 1 : 0;
            // An empty search keeps groups without channels too, listed with count 0; any other
            // search drops groups with no hit.
            if (search.empty() || count > 0)
                groups.push_back(Json::array({group.name, count}));
        }
        if (search.empty() || !groups.empty())
            files.push_back(Json{{"filename", file.filename}, {"groupdata", groups}});
    }
    return Json{{"gettvshowfile", files}};
}

Json ChannelCommands::channels(const Json &request) const
{
    Json list = Json::array();
    // A malformed request skips the scan, so the remote still gets a reply, with an empty list.
    if (request.is_array() && request.size() >= 2 && request[0].is_string() && request[1].is_string()) {
        const std::string search = request.size() > 2 && request[2].is_string() ? request[2].get<std::string>() : "";
        for (const ChannelFile &file : m_data.channelFiles()) {
            if (file.filename != request[0].get<std::string>())
                continue;
            for (const ChannelGroup &group : file.groups) {
                if (group.name != request[1].get<std::string>())
                    continue;
                for (const Channel &ch : group.channels)
                    if (LibraryCommands::matches(ch.name, search, "contain"))
                        list.push_back(Json::array({ch.logo, ch.name, ch.stream}));
            }
        }
    }
    return Json{{"gettvshowitems", list}};
}

} // namespace tuneloft::sim

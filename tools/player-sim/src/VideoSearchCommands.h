#pragma once

#include "CommandHandler.h"
#include "DemoData.h"
#include "DownloadQueue.h"
#include "SimOptions.h"

#include <map>

namespace tuneloft::sim {

// Online video search ("hasmore" paging per search key) and the download queue commands.
class VideoSearchCommands : public CommandHandler
{
public:
    VideoSearchCommands(const DemoData &data, DownloadQueue &downloads, const SimOptions &options)
        : m_data(data)
        , m_downloads(downloads)
        , m_options(options)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

private:
    Json page(const std::string &key, const std::string &query, int page) const;
    void download(const Json &request);

    const DemoData &m_data;
    DownloadQueue &m_downloads;
    const SimOptions &m_options;
    std::map<std::string, int> m_pages; // search key -> pages delivered
};

} // namespace tuneloft::sim

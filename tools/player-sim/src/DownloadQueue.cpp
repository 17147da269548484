/*
 * Simulates downloads with four JSON lists and a timer. The timer starts in the constructor, and
 * each tick() either starts the first pending entry or advances the one running, while add(),
 * retry() and cancel() edit the same lists between ticks. Entries are told apart by their url
 * alone. No step here moves an entry to failed; only seed() puts one there.
 */
#include "DownloadQueue.h"

namespace tuneloft::sim {

DownloadQueue::DownloadQueue(int tickMs, int stepPercent, QObject *parent)
    : QObject(parent)
    , m_step(stepPercent)
{
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadQueue::tick);
    m_timer.start();
}

Json::iterator DownloadQueue::find(Json &list, const std::string &url)
{
    return std::find_if(list.begin(), list.end(), [&](const Json &e) { return e["url"] == url; });
}

bool DownloadQueue::add(const Json &entry)
{
    // A url may appear once across all four lists, so a finished or failed download also blocks a
    // new one. The entry needs a text title as well, which tick() turns into the file path.
    const std::string url = entry["url"].get<std::string>();
    for (Json *list : {&m_pending, &m_downloading, &m_downloaded, &m_failed})
        if (find(*list, url) != list->end())
            return false;
    m_pending.push_back(entry);
    return true;
}

bool DownloadQueue::retry(const std::string &url)
{
    for (Json *list : {&m_failed, &m_pending}) {
        const auto it = find(*list, url);
        if (it == list->end())
            continue;
        // Copied first, because the erase invalidates the iterator.
        Json entry = *it;
        list->erase(it);
        entry["percent_value"] = 0;
        m_pending.insert(m_pending.begin(), entry);
        return true;
    }
    return false;
}

bool DownloadQueue::cancel(const std::string &url)
{
    for (Json *list : {&m_pending, &m_downloading, &m_downloaded, &m_failed}) {
        const auto it = find(*list, url);
        if (it != list->end()) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

Json DownloadQueue::message(bool isAdmin) const
{
    return Json{{"ytdownloadlist", Json{{"isadmin", isAdmin},
                                        {"pending", m_pending},
                                        {"downloading", m_downloading},
                                        {"downloaded", m_downloaded},
                                        {"failed", m_failed}}}};
}

void DownloadQueue::tick()
{
    if (m_downloading.empty() && !m_pending.empty()) {
        m_downloading.push_back(m_pending.front());
        m_pending.erase(m_pending.begin());
        m_downloading.back()["percent_value"] = 0;
        // Returning here leaves 0 percent visible for one interval. With a step of 30 the
        // following ticks give 30, 60, 90 and 100.
        return;
    }
    if (m_downloading.empty())
        return;
    Json &entry = m_downloading.front();
    const int percent = std::min(100, entry["percent_value"].get<int>() + m_step);
    entry["percent_value"] = percent;
    if (percent < 100)
        return;
    entry["file_path"] = "D:\\Downloads\\" + entry["title"].get<std::string>() + ".mp4";
    // entry refers into m_downloading, so it must be copied before the erase.
    m_downloaded.push_back(entry);
    m_downloading.erase(m_downloading.begin());
}

void DownloadQueue::seed(const std::string &mediaBase)
{
    auto entry = [&](const std::string &id, const std::string &title, const std::string &duration) {
        return Json{{"url", mediaBase + "/media/online-" + id + ".wav"},
                    {"title", title},
                    {"thumbnail", mediaBase + "/thumbs/" + id + ".png"},
                    {"durationtxt", duration},
                    {"percent_value", 0},
                    {"file_path", ""}};
    };
    // Both entries go straight into their lists without the check in add(), so a second call would
    // list them twice.
    Json done = entry("seed1", "[YouTube] Harbour lights", "4:05");
    done["percent_value"] = 100;
    done["file_path"] = "D:\\Downloads\\[YouTube] Harbour lights.mp4";
    m_downloaded.push_back(done);
    m_failed.push_back(entry("seed2", "[YouTube] Broken signal", "2:47"));
}

} // namespace tuneloft::sim

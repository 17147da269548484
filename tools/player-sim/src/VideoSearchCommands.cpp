/*
 * Answers the video search and download commands by name. Search replies are cut from the demo
 * data a page at a time, with the last page number remembered per search key. Download commands
 * pass a key check or an admin check and then go to the shared download queue. A command name not
 * known here makes handle return false.
 */
#include "VideoSearchCommands.h"

namespace tuneloft::sim {

bool VideoSearchCommands::handle(const Command &c, Peer &peer)
{
    const std::string key = c.text("SearchResultKey");
    if (c.name == "getytdata") {
        m_pages[key] = 1;
        peer.send(Json{{"getytdata", page(key, c.valueText(), 1)}});
    } else if (c.name == "getytmoredata") {
        // Counts on from the page last delivered: after getytdata has set 1, the next two requests
        // give 2 and 3. A key not seen before starts from the map's 0 and gets page 1.
        const int next = ++m_pages[key];
        Json more = page(key, c.valueText(), next);
        peer.send(Json{{"getytmoredata", Json{{"result", more["result"]}, {"hasmore", more["hasmore"]}}}});
    } else if (c.name == "ytdownload") {
        download(c.value);
    } else if (c.name == "ytdownloadlist") {
        peer.send(m_downloads.message(c.valueText() == m_options.adminKey.toStdString()));
    } else if (c.name == "ytwsadmindownload" || c.name == "ytwsadmincanceldl") {
        // Only a connection that proved the admin key may start or cancel.
        if (peer.isAdmin() && c.value.is_string()) {
            if (c.name == "ytwsadmindownload")
                m_downloads.retry(c.value.get<std::string>());
            else
                m_downloads.cancel(c.value.get<std::string>());
        }
    } else {
        return false;
    }
    return true;
}

Json VideoSearchCommands::page(const std::string &, const std::string &query, int number) const
{
    // The last page still carries results but reports hasmore as false; a number beyond it gives
    // an empty array.
    const bool inRange = number <= DemoData::kVideoPages;
    return Json{{"result", inRange ? m_data.videoResults(query, number) : Json::array()},
                {"hasmore", number < DemoData::kVideoPages},
                {"query", query},
                {"page", number}};
}

void VideoSearchCommands::download(const Json &r)
{
    if (!r.is_object() || !r.value("url", Json()).is_string())
        return;
    // Either key is enough. The values are compared as JSON, so a key sent as a number does not
    // match.
    const bool allowed = r.value("adminkey", Json("")) == m_options.adminKey.toStdString()
                         || r.value("userkey", Json("")) == m_options.userKey.toStdString();
    if (!allowed)
        return;
    // A missing or non-string field becomes empty text, because get<std::string> would throw on
    // another type.
    auto text = [&r](const char *k) {
        const Json v = r.value(k, Json(""));
        return v.is_string() ? v.get<std::string>() : std::string();
    };
    m_downloads.add(Json{{"url", text("url")},
                         {"title", text("title")},
                         {"thumbnail", text("thumbnail_url")},
                         {"durationtxt", text("duration")},
                         {"percent_value", 0},
                         {"file_path", ""}});
}

} // namespace tuneloft::sim

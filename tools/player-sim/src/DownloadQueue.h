#pragma once

#include "LooseReader.h"

#include <QObject>
#include <QTimer>

namespace tuneloft::sim {

// The player's download queue: entries go from pending through downloading
// (with a growing percent) to downloaded, one at a time. Remotes poll it.
class DownloadQueue : public QObject
{
    Q_OBJECT

public:
    DownloadQueue(int tickMs, int stepPercent, QObject *parent = nullptr);

    // Adds a pending entry unless the address is already queued; false then.
    bool add(const Json &entry);
    // Puts a failed or pending entry at the head of the pending list.
    bool retry(const std::string &url);
    // Removes the entry wherever it is (a downloaded one loses its file).
    bool cancel(const std::string &url);

    Json message(bool isAdmin) const;
    void seed(const std::string &mediaBase);

private:
    void tick();
    static Json::iterator find(Json &list, const std::string &url);

    QTimer m_timer;
    int m_step;
    Json m_pending = Json::array(), m_downloading = Json::array(), m_downloaded = Json::array(),
         m_failed = Json::array();
};

} // namespace tuneloft::sim

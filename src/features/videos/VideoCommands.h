#pragma once

// The online-video search's and downloads' commands. Texts follow the rules of
// protocol/CommandText.h (a null text is a refused command).
#include "protocol/QueueAction.h"

#include <QString>

namespace tuneloft::protocol {

// {'getytdata': '<text>', 'SearchResultKey':"<key>"}
QString getYtData(const QString &text, const QString &searchResultKey);
QString getYtMoreData(const QString &text, const QString &searchResultKey);
// {"ytplaynow":{"url":...,"title":...}} and the same for the two below.
QString ytPlayNow(const QString &url, const QString &title);
QString ytAddToNext(const QString &url, const QString &title);
QString ytAddToList(const QString &url, const QString &title);
inline constexpr QueueCommands<const QString &, const QString &> kYtQueue{&ytAddToList, &ytAddToNext, &ytPlayNow};
// title is the result's own title; the "[YouTube] " tag is added here.
QString ytDownload(const QString &url, const QString &title, const QString &duration, const QString &thumbnailUrl,
                   const QString &adminKey, const QString &userKey);
QString ytDownloadList(const QString &adminKey);
// {"ytwsadmindownload":"<url>"}
QString ytWsAdminDownload(const QString &url);
QString ytWsAdminCancelDl(const QString &url);

} // namespace tuneloft::protocol

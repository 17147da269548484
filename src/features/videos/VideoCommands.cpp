/*
 * Builds the text of each video command; nothing is sent from here. The two search commands are
 * put together from quoted pieces because their format mixes single and double quotes, while the
 * queue, download and admin commands are encoded from JSON values. A refused command comes back as
 * a null string, which the sender has to deal with.
 */
#include "features/videos/VideoCommands.h"

#include "protocol/CommandJson.h"
#include "protocol/CommandText.h"

namespace tuneloft::protocol {

namespace {

// getytdata, getytmoredata and ytdownloadlist are also the keys VideosFeature.cpp registers for
// the player's answers, so a change to one of these texts has to be made there too.
const CommandKey kSearch("getytdata");
const CommandKey kMoreResults("getytmoredata");
const CommandKey kPlayNow("ytplaynow");
const CommandKey kAddToNext("ytaddtonext");
const CommandKey kAddToList("ytaddtolist");
const CommandKey kDownload("ytdownload");
const CommandKey kDownloadList("ytdownloadlist");
const CommandKey kAdminDownload("ytwsadmindownload");
const CommandKey kAdminCancel("ytwsadmincanceldl");

// The search text sits in single quotes, the key in double quotes: each is checked against
// its own delimiter.
QString search(const CommandKey &key, const QString &text, const QString &searchResultKey)
{
    // With the text abba and the key k1 the two halves join to {'getytdata': 'abba',
    // 'SearchResultKey':"k1"}. A refused half is null and would vanish in the concatenation,
    // leaving a broken command, so both are tested first.
    const QString head = singleQuoted()("{'")(key)("': '")(text)("', 'SearchResultKey':");
    const QString tail = doubleQuoted()("\"")(searchResultKey)("\"}");
    if (head.isNull() || tail.isNull())
        return {};
    return head + tail;
}

OrderedJson urlTitle(const QString &url, const QString &title)
{
    OrderedJson inner = OrderedJson::object();
    inner["url"] = jsonText(url);
    inner["title"] = jsonText(title);
    return inner;
}

} // namespace

QString getYtData(const QString &text, const QString &searchResultKey)
{
    return search(kSearch, text, searchResultKey);
}

QString getYtMoreData(const QString &text, const QString &searchResultKey)
{
    return search(kMoreResults, text, searchResultKey);
}

QString ytPlayNow(const QString &url, const QString &title)
{
    return encodedCommand(kPlayNow, urlTitle(url, title));
}

QString ytAddToNext(const QString &url, const QString &title)
{
    return encodedCommand(kAddToNext, urlTitle(url, title));
}

QString ytAddToList(const QString &url, const QString &title)
{
    return encodedCommand(kAddToList, urlTitle(url, title));
}

QString ytDownload(const QString &url, const QString &title, const QString &duration, const QString &thumbnailUrl,
                   const QString &adminKey, const QString &userKey)
{
    // The tag goes in front of the title before encoding, so "Song" is sent as "[YouTube] Song";
    // callers pass the bare title. The remaining members are added to the same object that
    // urlTitle began.
    OrderedJson inner = urlTitle(url, QStringLiteral("[YouTube] ") + title);
    inner["duration"] = jsonText(duration);
    inner["thumbnail_url"] = jsonText(thumbnailUrl);
    inner["adminkey"] = jsonText(adminKey);
    inner["userkey"] = jsonText(userKey);
    return encodedCommand(kDownload, std::move(inner));
}

QString ytDownloadList(const QString &adminKey)
{
    return keyed(kDownloadList, adminKey);
}

QString ytWsAdminDownload(const QString &url)
{
    // The value is a bare JSON string here, not an object with a url member as in the queue
    // commands.
    return encodedCommand(kAdminDownload, jsonText(url));
}

QString ytWsAdminCancelDl(const QString &url)
{
    return encodedCommand(kAdminCancel, jsonText(url));
}

} // namespace tuneloft::protocol

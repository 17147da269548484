#include "features/playback/VideoAddress.h"

#include <QRegularExpression>

namespace tuneloft::video {

QStringList misspeltDomains()
{
    // None of these is part of a correct form, so the substring tests cannot mistake one
    // for the other.
    return {QStringLiteral("yotube.com"), QStringLiteral("youube.com"), QStringLiteral("youtbe.com"),
            QStringLiteral("youtub.com"), QStringLiteral("yutube.com"), QStringLiteral("youtueb.com"),
            QStringLiteral("yuotube.com")};
}

QString cleanUrl(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString s = text;
    s.remove(QLatin1Char('\\'));
    s.remove(QLatin1Char('"'));
    return s.trimmed();
}

namespace {

QString replaceFirst(const QString &s, const QString &from, const QString &to)
{
    QString out = s;
    const qsizetype at = out.indexOf(from);
    if (at >= 0)
        out.replace(at, from.size(), to);
    return out;
}

} // namespace

QString normalizeYouTubeUrl(const QString &url)
{
    const QString s = cleanUrl(url);
    const QString mobileMain = QLatin1String(kMobileMainDomain);
    const QString mobileShort = QLatin1String(kMobileShortDomain);
    if (s.contains(mobileMain))
        return replaceFirst(s, mobileMain, QLatin1String(kMainDomain));
    if (s.contains(mobileShort))
        return replaceFirst(s, mobileShort, QLatin1String(kShortDomain));
    return s;
}

bool isYouTubeUrl(const QString &url)
{
    const QString s = normalizeYouTubeUrl(url);
    return s.contains(QLatin1String(kMainDomain)) || s.contains(QLatin1String(kShortDomain));
}

bool isValidYouTubeUrl(const QString &url)
{
    if (url.isEmpty())
        return false;
    const QString s = normalizeYouTubeUrl(url);
    for (const QString &slip : misspeltDomains()) {
        if (s.contains(slip))
            return false;
    }
    for (const char *form : {kMainDomain, kShortDomain, kWwwMainDomain, kMobileMainDomain}) {
        if (s.contains(QLatin1String(form)))
            return true;
    }
    return false;
}

std::optional<QString> extractYouTubeVideoId(const QString &url)
{
    // The short-link domain's dot is left unescaped on purpose: it is one of the markers as
    // the player has always read them.
    static const QRegularExpression re(
        QStringLiteral("^.*((%1\\/)|(v\\/)|(\\/u\\/\\w\\/)|(embed\\/)|(watch\\?))\\??v?=?([^#&?]*).*")
            .arg(QLatin1String(kShortDomain)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(normalizeYouTubeUrl(url));
    if (!m.hasMatch() || m.lastCapturedIndex() < 7)
        return std::nullopt;
    return m.captured(7);
}

QString embedUrl(const QString &videoId)
{
    return QLatin1String(kEmbedPrefix) + videoId + QLatin1String(kEmbedOptions);
}

QUrl embeddedPlayerUrl(const QString &url)
{
    // An empty id would open the embedded player on nothing.
    const std::optional<QString> id = extractYouTubeVideoId(url);
    return id && !id->isEmpty() ? QUrl(embedUrl(*id)) : QUrl();
}

} // namespace tuneloft::video

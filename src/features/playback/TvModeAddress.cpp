#include "features/playback/TvModeAddress.h"

namespace tuneloft::tvmode {

QString baseUrl(const TvModeEndpoint &e)
{
    return QStringLiteral("http://") + e.host + QLatin1Char(':') + e.port;
}

QUrl pageUrl(const TvModeEndpoint &e)
{
    const QString address = baseUrl(e) + QStringLiteral("/video_page?password=")
                            + QString::fromLatin1(QUrl::toPercentEncoding(e.password));
    return QUrl(address, QUrl::StrictMode);
}

namespace {

int portOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

bool staysOnPageHost(const QUrl &page, const QUrl &target)
{
    if (!page.isValid() || !target.isValid() || page.host().isEmpty())
        return false;
    // The host is compared as written: another name for the same machine is another host.
    return target.scheme() == page.scheme() && target.host() == page.host() && portOf(target) == portOf(page);
}

bool pageMayLoad(const QUrl &page, const QUrl &target)
{
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("data"))
        return true;
    // "blob:http://host:port/uuid": an object the page's own origin made.
    if (scheme == QLatin1String("blob"))
        return staysOnPageHost(page, QUrl(target.path(QUrl::FullyEncoded), QUrl::StrictMode));
    // A socket to the page's own server speaks its scheme's socket form.
    if (scheme == QLatin1String("ws") || scheme == QLatin1String("wss")) {
        QUrl asPage = target;
        asPage.setScheme(scheme == QLatin1String("ws") ? QStringLiteral("http") : QStringLiteral("https"));
        return staysOnPageHost(page, asPage);
    }
    return staysOnPageHost(page, target);
}

} // namespace tuneloft::tvmode

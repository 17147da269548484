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

} // namespace tuneloft::tvmode

/*
 * Turns a load's raw position and titles into display text, with a fallback where there is nothing
 * to show.
 */
#include "features/playback/VideoTexts.h"

#include "features/playback/VideoAddress.h"
#include "ui/Converters.h"

namespace tuneloft {

QString VideoTexts::clockText(qint64 ms)
{
    // 1500 ms becomes 1.5 s; zero and negative values print as zero.
    return printDuration(ms > 0 ? ms / 1000.0 : 0.0);
}

QString VideoTexts::displayTitle(bool embedded, const QString &onlineTitle, const QString &title)
{
    if (embedded) {
        const QString t = video::cleanUrl(onlineTitle);
        return t.isEmpty() || t == QLatin1String("Loading...") ? tr("YouTube Video") : t;
    }
    return title.isEmpty() ? tr("Video") : title;
}

} // namespace tuneloft

#include "ui/Converters.h"

#include <algorithm>
#include <cmath>

namespace tuneloft {

namespace {

QString twoDigits(qint64 n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString printDuration(double seconds)
{
    // Positions and durations come from the server; a negative or NaN value
    // must not turn into "-1:-5" on screen.
    if (!(seconds > 0))
        seconds = 0;
    // Cap far beyond any media length so the cast below stays defined.
    const qint64 total = qint64(std::trunc(std::min(seconds, 1e15)));
    const qint64 h = total / 3600;
    const qint64 m = total / 60 - 60 * h;
    const qint64 s = total % 60;
    if (h > 0)
        return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
    return twoDigits(m) + QLatin1Char(':') + twoDigits(s);
}

QString getFileName(bool fullPath, const QString &path)
{
    if (fullPath)
        return path;
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    return afterBackslash.mid(afterBackslash.lastIndexOf(QLatin1Char('/')) + 1);
}

QString parentFolder(const QString &root)
{
    QString path = root;
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

} // namespace tuneloft

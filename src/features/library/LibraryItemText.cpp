/*
 * Builds display texts from role values without keeping any state, so a view can call these
 * functions in bindings. Path, duration and watched checks are passed on to shared helpers, while
 * the info and favorite texts are put together here.
 */
#include "features/library/LibraryItemText.h"

#include "models/MediaItem.h"
#include "storage/WatchedItems.h"
#include "ui/Converters.h"

namespace tuneloft {

QString LibraryItemText::fileName(const QString &path, bool fullPath)
{
    return getFileName(fullPath, path);
}

QString LibraryItemText::durationText(const QVariant &seconds)
{
    // A value that is not a number converts to 0 and is shown as a duration of 0.
    return printDuration(seconds.toDouble());
}

QString LibraryItemText::infoText(const QVariant &info, const QVariant &videoWidth, const QVariant &videoHeight)
{
    const QString count = info.toString();
    // The test is whether the role exists, not whether it holds text, so an empty width still
    // takes this branch.
    if (videoWidth.isValid())
        return QStringLiteral("  ") + count + QStringLiteral("\u25B7  ") + videoWidth.toString() + QLatin1Char('x')
               + videoHeight.toString();
    return QStringLiteral("  ") + count + QStringLiteral("\u25B7 ");
}

QString LibraryItemText::favoriteInfoText(const QVariant &info, bool grid)
{
    const QString text = info.toString() + QStringLiteral("\u25B7");
    return grid ? text : QStringLiteral("  ") + text;
}

QString LibraryItemText::favoriteText(const QVariant &favorite, bool list)
{
    const bool on = MediaItem::isFavorite(favorite);
    // U+FE0E after the heart asks for the plain text glyph instead of the emoji.
    if (list)
        return on ? QStringLiteral("\u2764\uFE0E ") + tr("Remove from favorites")
                  : QStringLiteral("\u2661 ") + tr("Add to favorites");
    return on ? tr("Remove from favorites") : tr("Add to favorites");
}

bool LibraryItemText::isWatched(const QStringList &watchedList, const QString &path)
{
    return WatchedItems::listed(watchedList, path);
}

} // namespace tuneloft

#include "moc_LibraryItemText.cpp"

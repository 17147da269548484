/*
 * Turns what the user does in the playlist into commands and works out what the list shows, such
 * as the repeat glyph and the rows that can be removed. Moving and removing check the row against
 * the model first, as both need its file id. Play state and the removal switch are read from the
 * player state on each call, and its change signals are passed on so that bound views read them
 * again.
 */
#include "features/playlist/PlaylistController.h"

#include "connection/SendCommand.h"
#include "features/playlist/PlaylistCommands.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerController.h"
#include "features/remote/PlayerStateController.h"
#include "storage/WatchedItems.h"

#include <algorithm>
#include <cmath>

namespace tuneloft {

PlaylistController::PlaylistController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_send(std::move(parts.send))
    , m_playlist(parts.playlist)
    , m_data(parts.data)
    , m_player(parts.player)
    , m_watched(parts.watched)
{
    if (auto *data = m_data) {
        connect(data, &PlayerStateController::playStateChanged, this, &PlaylistController::playingChanged);
        connect(data, &PlayerStateController::featureMapChanged, this, &PlaylistController::removeAllowedChanged);
    }
}

bool PlaylistController::removeAllowed() const
{
    auto *data = m_data;
    return data && data->feature(QStringLiteral("ar"));
}

bool PlaylistController::playing() const
{
    auto *data = m_data;
    return data && data->playState() == QLatin1String("play");
}

void PlaylistController::scrollToIndex(int index)
{
    if (index < 0)
        return;
    // Row 3 gives an offset of 3 × 70 = 210.
    emit scrollRequested(index, double(index) * kRowHeight);
}

bool PlaylistController::playRow(int row)
{
    auto *data = m_data;
    if (!data || row < 0)
        return false;
    // Compared with the player state's copy of the index, while canRemove() reads the model's; the
    // frame handlers set both in one step.
    if (row == data->currentIndex()) {
        auto *player = m_player;
        return player && player->transport(PlayerController::Play);
    }
    return m_send(protocol::playlistPlayNow(row));
}

bool PlaylistController::moveRow(int from, int gap)
{
    PlaylistModel *model = playlist();
    // A gap may equal the count: that is the place below the last row.
    if (!model || from < 0 || from >= model->count() || gap < 0 || gap > model->count())
        return false;
    // Row 2 lies between gap 2 and gap 3, so a drop into either leaves the order as it is.
    if (gap == from || gap == from + 1)
        return false;
    return m_send(protocol::reorderPlaylist(model->get(from).fileid, from, gap));
}

bool PlaylistController::canRemove(int row) const
{
    return removeAllowed() && m_playlist && row != m_playlist->currentIndex();
}

bool PlaylistController::removeRow(int row)
{
    PlaylistModel *model = playlist();
    // The rule behind the remove button is applied again, as the playing row or the player's
    // switch may have changed since the button was drawn.
    if (!model || row < 0 || row >= model->count() || !canRemove(row))
        return false;
    return m_send(protocol::removeFromPlaylist(model->get(row).fileid, row));
}

void PlaylistController::toggleWatched(int row)
{
    PlaylistModel *model = playlist();
    auto *watched = m_watched;
    if (!model || !watched || row < 0 || row >= model->count())
        return;
    watched->toggle(model->get(row).filepath);
}

bool PlaylistController::isWatched(const QString &path, const QStringList &watchedList)
{
    return WatchedItems::listed(watchedList, path);
}

bool PlaylistController::repeatOn(const QString &mode) const
{
    // An empty mode counts as off, like "None"; other texts light the button, even one that
    // repeatGlyph() does not single out.
    return !mode.isEmpty() && mode != QLatin1String("None");
}

QString PlaylistController::repeatGlyph(const QString &mode) const
{
    return mode == QLatin1String("One") ? QStringLiteral("repeat_one") : QStringLiteral("repeat");
}

QString PlaylistController::fileName(const QString &path)
{
    // section() with -1 gives the last part, or the whole text when the separator is absent, so
    // mixed paths work: "D:\a/b.mp3" becomes "a/b.mp3", then "b.mp3".
    const QString afterBackslash = path.section(QLatin1Char('\\'), -1);
    return afterBackslash.section(QLatin1Char('/'), -1);
}

int PlaylistController::gapAt(double centreY, int count)
{
    // An empty list has gap 0 alone, and NaN or infinity must not reach lround(), whose result
    // would be unspecified.
    if (count <= 0 || !std::isfinite(centreY))
        return 0;
    // A centre at 180 gives 180 / 70 ≈ 2.57 and so gap 3; the clamp turns a drop above or below
    // the list into the first or last gap.
    return std::clamp(int(std::lround(centreY / kRowHeight)), 0, count);
}

} // namespace tuneloft

#include "moc_PlaylistController.cpp"

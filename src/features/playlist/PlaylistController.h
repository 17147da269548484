#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/playlist/PlaylistModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class PlayerController;
class PlayerStateController;
class WatchedItems;

// What the user does with the player's current playlist. The list is never changed here: each
// intent sends its command and the player answers with the whole new list. Every intent
// returns whether its command went out.
class PlaylistController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(PlaylistController)

    // The player plays (not paused or stopped): the playing row shows a pause icon.
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // Every row of the list has this height; scrolling to a row relies on it.
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    // The player lets the remote remove entries (its "ar" switch, and nothing else).
    Q_PROPERTY(bool removeAllowed READ removeAllowed NOTIFY removeAllowedChanged)
    // The current playlist as the player sent it last.
    Q_PROPERTY(tuneloft::PlaylistModel *playlist READ playlist CONSTANT)

public:
    static constexpr int kRowHeight = 70;

    struct Parts
    {
        SendCommand send;
        // The current playlist, which this feature owns; the player's frames fill it.
        PlaylistModel *playlist = nullptr;
        PlayerStateController *data = nullptr;
        PlayerController *player = nullptr;
        WatchedItems *watched = nullptr;
    };
    PlaylistController(Parts parts, QObject *parent);

    PlaylistModel *playlist() const { return m_playlist; }

    // Asks an attached list to bring the row to its top (offset kRowHeight × index).
    // Nothing happens while no list listens.
    Q_INVOKABLE void scrollToIndex(int index);

    bool playing() const;
    static int rowHeight() { return kRowHeight; }
    bool removeAllowed() const;

    // The playing row pauses or resumes; any other row starts playing at once.
    Q_INVOKABLE bool playRow(int row);
    // Moves a row into a gap between rows. Gaps are counted 0..count in the list as it is,
    // before the row is taken out: the first row dropped below the second is moveRow(0, 2).
    // A drop into either gap beside the row itself sends nothing.
    Q_INVOKABLE bool moveRow(int from, int gap);
    Q_INVOKABLE bool removeRow(int row);
    // Removal is offered when the player allows it, never on the row that plays.
    Q_INVOKABLE bool canRemove(int row) const;
    // The repeat button for the mode the player reports: lit unless it is off, and its glyph.
    Q_INVOKABLE bool repeatOn(const QString &mode) const;
    Q_INVOKABLE QString repeatGlyph(const QString &mode) const;
    Q_INVOKABLE void toggleWatched(int row);

    // The watched list stores paths with "/" separators; the player may send "\".
    Q_INVOKABLE static bool isWatched(const QString &path, const QStringList &watchedList);
    // The part after the last "\" or "/".
    Q_INVOKABLE static QString fileName(const QString &path);
    // The drop gap for a dragged row whose centre is at y in list coordinates.
    Q_INVOKABLE static int gapAt(double centreY, int count);

signals:
    void scrollRequested(int index, double offset);
    void playingChanged();
    void removeAllowedChanged();

private:
    SendCommand m_send;
    PlaylistModel *m_playlist = nullptr;
    PlayerStateController *m_data = nullptr;
    PlayerController *m_player = nullptr;
    WatchedItems *m_watched = nullptr;
};

} // namespace tuneloft

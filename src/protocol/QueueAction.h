#pragma once

// What every screen that queues asks of the player, and the one way such a request is sent.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <type_traits>
#include <utility>

namespace tuneloft {

// Append an item to the current playlist, play it after the current entry, or play it now.
// QML reads it as QueueAction.PlayNow and passes it to a controller's queue intent.
namespace QueueAction {
Q_NAMESPACE
QML_ELEMENT

enum Action {
    AddToPlaylist,
    AddToNext,
    PlayNow,
};
Q_ENUM_NS(Action)

} // namespace QueueAction

// The three commands one kind of item is queued with, each built from the item's reference
// (a row's reference, a url and a title, ...).
template <class... Ref>
struct QueueCommands
{
    QString (*addToPlaylist)(Ref...);
    QString (*addToNext)(Ref...);
    QString (*playNow)(Ref...);
};

// Sends the action's command for the item through `send` (a SendCommand); whether it went out.
// A refused text (null) still goes to `send`, which tells the user why nothing went out.
template <class Send, class... Ref, class... Args>
bool sendQueueAction(const Send &send, QueueAction::Action action, const QueueCommands<Ref...> &commands, Args &&...ref)
{
    QString (*build)(Ref...) = nullptr;
    switch (action) {
    case QueueAction::AddToPlaylist:
        build = commands.addToPlaylist;
        break;
    case QueueAction::AddToNext:
        build = commands.addToNext;
        break;
    case QueueAction::PlayNow:
        build = commands.playNow;
        break;
    }
    // An action QML made up from a number sends nothing.
    if (!build)
        return false;
    if constexpr (std::is_constructible_v<bool, const Send &>) {
        if (!send)
            return false;
    }
    return send(build(std::forward<Args>(ref)...));
}

} // namespace tuneloft

#pragma once

#include <QString>

#include <functional>

namespace tuneloft {

// Hands a stream to this device's video player: what to play, its title and the screen to
// return to. The screens that play it read what they were given here.
using LocalPlayback = std::function<void(const QString &url, const QString &title, int returnIndex)>;

} // namespace tuneloft

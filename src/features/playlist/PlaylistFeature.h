#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The current playlist (its model, filled from the player's frames) and the playlist and
// collection screens (the collections' lists come with the library).
Feature playlistFeature();

} // namespace tuneloft

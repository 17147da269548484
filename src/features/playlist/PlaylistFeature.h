#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The playlist and collection screens (their lists come with the player's state and the library).
Feature playlistFeature();

} // namespace tuneloft

#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The remote control screen; the player's state keys and the playlist it plays.
Feature remoteFeature();

} // namespace tuneloft

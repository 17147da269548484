#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The players of this device: TV Mode, the file player and the stream player.
Feature playbackFeature();

} // namespace tuneloft

#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The equalizer screen and the player's equalizer report.
Feature equalizerFeature();

} // namespace tuneloft

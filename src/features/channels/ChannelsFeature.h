#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The TV show screens and the channel lists.
Feature channelsFeature();

} // namespace tuneloft

#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The settings screen.
Feature settingsFeature();

} // namespace tuneloft

#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The admin screen; the flying text and session keys.
Feature adminFeature();

} // namespace tuneloft

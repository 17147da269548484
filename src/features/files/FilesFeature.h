#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The upload and network drive screens and their listings.
Feature filesFeature();

} // namespace tuneloft

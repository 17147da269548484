#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The video search and download screens, their results and the download list (asked for while its screen shows).
Feature videosFeature();

} // namespace tuneloft

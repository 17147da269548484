#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The emoji and text screen and the player's message lists.
Feature messagesFeature();

} // namespace tuneloft

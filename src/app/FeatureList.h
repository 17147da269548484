#pragma once

#include "core/Feature.h"

#include <span>

namespace tuneloft {

// Every feature, one line each. Their order does not place keys or menu rows (both carry
// ranks); it is the order their screens' rows are added and their session hooks run.
std::span<const Feature> featureList();

} // namespace tuneloft

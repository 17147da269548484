#pragma once

#include "models/JsonTypes.h"

namespace tuneloft {

// Deepest nesting of lists and objects a received frame may have; the frame reader refuses
// anything deeper while it parses, since deep values are walked recursively further on. An
// empty list or object one level further is let through: there is nothing in it to walk.
inline constexpr int kMaxFrameDepth = 256;

namespace json {

// Rounds half away from zero; values outside int are a type error.
int roundToInt(double v, const char *key);

} // namespace json
} // namespace tuneloft

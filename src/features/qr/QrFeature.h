#pragma once

#include "core/Feature.h"

namespace tuneloft {

// Sharing a server as a QR code, and scanning one.
Feature qrFeature();

} // namespace tuneloft

#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The server list (also the logout entry) and the server forms.
Feature serversFeature();

} // namespace tuneloft

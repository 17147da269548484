#pragma once

#include "core/Feature.h"

namespace tuneloft {

// The library browser, favourites and artists; the libraries, pages, artists and lists the player sends.
Feature libraryFeature();

} // namespace tuneloft

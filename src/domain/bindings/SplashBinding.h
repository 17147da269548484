#pragma once

namespace tuneloft {

class Registry;

// The start-up registrations shared by every route.
struct SplashBinding
{
    static void dependencies(Registry &registry);
};

} // namespace tuneloft

/*
 * Narrows a real to an int, checking the range after rounding, so 2147483647.4 still passes.
 */
#include "protocol/JsonFrame.h"

#include <cmath>
#include <limits>

namespace tuneloft::json {

int roundToInt(double v, const char *key)
{
    const double r = std::round(v);
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        throw TypeError(std::string("\"") + key + "\": number outside the int range");
    return int(r);
}

} // namespace tuneloft::json

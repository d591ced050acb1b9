// Rounding as the program's arithmetic needs it: to the nearest whole number, a half to the
// even neighbour (2812.5 -> 2812, 2837.5 -> 2838), and the 32-bit "single" values.
#pragma once
#include <cmath>
#include <cstdint>

namespace tmk {

// Nearest whole number, halves to the even neighbour.
inline std::int64_t Round(double x)
{
    return static_cast<std::int64_t>(std::nearbyint(x)); // default FE_TONEAREST is half-to-even
}

// A value held in a 32-bit single, as the scoring arithmetic stores its points and products.
inline float ToSingle(double x) { return static_cast<float>(x); }

} // namespace tmk

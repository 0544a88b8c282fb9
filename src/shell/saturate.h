#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vosk {

/// The whole part of `value`, or the nearest that an int can hold.
inline int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

inline int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<double>(a) + b);
}

}  // namespace vosk

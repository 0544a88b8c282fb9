#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace vosk::engine {

/// The frame's clocks, in seconds. Game time advances by clamped deltas; real time by what really passed.
struct FrameTime {
    static constexpr float FixedDelta = 0.02F;
    static constexpr float MaxDelta = 0.25F;
    /// A wait this near its end is over, so that rounding never costs a frame: sixty sixtieths make a second.
    static constexpr double Tolerance = 1e-4;

    std::int64_t frame = 0;
    float delta = 0;
    double game = 0;
    float realDelta = 0;
    double real = 0;
};

inline const FrameTime& Time() {
    return Use<FrameTime>();
}

}  // namespace vosk::engine

#pragma once

#include "engine/core/wall_clock.h"

namespace vosk::engine {

/// The player's clock as the game counts time: it never goes back. Set back, it runs on from the latest instant it has
/// given, at the pace of the player's clock; set right again, it follows the player's clock once that has passed it.
/// So no stretch of time is counted twice, and a clock that was merely wrong costs at most its error.
///
/// The latest instant lives in `mark`, the saved game's, so that it holds across restarts; a mark that is replaced
/// (another saved game) may carry it forwards, never back. Each reading is a look at the player's clock.
class ForwardClock final : public WallClock {
public:
    /// A longer step of the player's clock between two readings was not watched: a suspend, an absence, or the clock
    /// set forwards. While behind, only watched steps move this clock. Readings come every frame, and a few times a
    /// second while paused.
    static constexpr Ticks LongestWatchedStep = 5 * TicksPerSecond;

    ForwardClock(const WallClock& player, Ticks& mark);

    Ticks Now() const override;

private:
    const WallClock& player_;
    Ticks& mark_;
    mutable Ticks latest_;
    mutable Ticks lastReading_;
};

}  // namespace vosk::engine

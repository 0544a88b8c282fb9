/*
 * Reads the player's clock and advances from the later of the last result and the shared mark.
 */
#include "engine/core/forward_clock.h"

#include <algorithm>

namespace vosk::engine {

ForwardClock::ForwardClock(const WallClock& player, Ticks& mark)
    : player_(player), mark_(mark), latest_(mark), lastReading_(player.Now()) {}

Ticks ForwardClock::Now() const {
    const Ticks reading = player_.Now();
    const Ticks step = reading - lastReading_;
    lastReading_ = reading;
    Ticks next = std::max(latest_, mark_);
    // Behind at 100, readings of 40 then 43 give 103.
    if (step > 0 && step <= LongestWatchedStep) next += step;
    latest_ = mark_ = std::max(next, reading);
    return latest_;
}

}  // namespace vosk::engine

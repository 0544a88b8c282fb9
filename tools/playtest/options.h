#pragma once

#include <cstdint>
#include <string>

#include "engine/core/wall_clock.h"
#include "engine/ui/screen.h"
#include "game/register_game.h"

namespace vosk::playtest {

struct Options {
    std::string profile;  ///< Empty for a temporary one.
    engine::Ticks clock = engine::ManualClock().Now();
    std::uint64_t seed = 1;
    engine::Vec2 size = engine::Screen{}.size;  ///< Of the imagined window, in pixels.
    std::string shots;                          ///< Where shots with a relative path go.
    bool skipShots = false;                     ///< Those with a relative path are not taken.
    bool checkShots = false;                    ///< A shot fails while a visible text leaves its box, or marks overlap.
    /// Every so many frames one is drawn, and fails if a part of a canvas that was given again as it was would now be
    /// drawn otherwise; 0 for none.
    int checkDrawing = 0;
    std::string playLog;  ///< Where the play log goes; empty for none.
    void (*registerGame)() = RegisterGame;
};

}  // namespace vosk::playtest

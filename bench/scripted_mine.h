#pragma once

#include <string>

#include "app/application.h"
#include "playtest/playtest.h"

namespace vosk {

/// The first mine with one shaft, all three seats taken, so that like the full mine everything is at work.
extern const char* const OneShaftMine;

/// The last mine: thirty shafts at their last level, every seat taken, every manager's skill and an ad and an item
/// boost running.
std::string FullMine();

/// The game, started on a scripted save, and brought to a steady state.
class ScriptedMine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Throws `std::runtime_error` with the script's failure.
    explicit ScriptedMine(const std::string& setup);

    Application& Game();

    /// One frame on the virtual clock, without waiting for requests.
    void Frame();
    /// Plays commands of the playtest runner, one a line; throws `std::runtime_error` at the first that fails.
    void Play(const std::string& commands);

    Playtest playtest;
};

}  // namespace vosk

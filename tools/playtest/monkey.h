#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "playtest/json.h"

namespace vosk::playtest {

class Rig;

/// A player who does anything at all: taps whatever can be tapped and places where nothing can, drags, scrolls, waits,
/// goes away, sets the clock back and forth, kills and restarts the game and breaks its services. After every action
/// the game must still hold together; the first time it does not, `Run` fails with what happened last.
class Monkey {
public:
    Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed) {}

    /// Counts of what was done, by kind.
    Json Run(int actions);

private:
    /// What it did, for the report of a failure.
    void Note(std::string action);
    void Act();
    void TapSomething();
    void BreakAService();
    /// Fails with a reason when no balance may be negative or not finite, the save does not read back as it is, or
    /// nothing can be tapped even after a while.
    void Check();

    Rig& rig_;
    engine::Random random_;
    std::string recent_[8];
    int done_ = 0;
    std::map<std::string, int> counts_;
};

}  // namespace vosk::playtest

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "playtest/playtest.h"

namespace vosk {
namespace {

using nlohmann::json;

/// The first mine with a manager in every seat, so that it earns with no one tapping.
constexpr std::string_view Mine = "include _early.play\nstart\n";
/// The quit comes in the middle of the workers' rounds; the runs then play on for as long again and a bit.
constexpr double StopAt = 47.25;
constexpr double PlayOn = 72.75;

/// A game of its own on a fresh profile, with the runner's default seed and clock.
class Game {
public:
    json Play(std::string_view script) {
        std::istringstream lines{std::string(script)};
        const Playtest::Reply last = playtest_.Run(lines, VOSK_SCENARIO_DIR "/(test)");
        if (!last.error.empty()) ADD_FAILURE() << last.error;
        return last.error.empty() ? json::parse(last.json) : json::object();
    }
    json Save() { return Play("state")["save"]; }
    double Cash() { return Save()["Cash"].get<double>(); }
    /// The saved game as the preference store holds it.
    json Stored() { return json::parse(Play("prefs")["prefs"]["SaveGameData"].get<std::string>()); }

private:
    Playtest playtest_;
};

std::string Wait(double seconds) {
    return "wait " + std::to_string(seconds);
}

TEST(Reload, WhatWasSavedComesBackExactly) {
    // A quit saves on the way out; a killed game has what the last autosave wrote.
    for (const std::string_view stop : {"stop clean", "stop"}) {
        Game run;
        run.Play(std::string(Mine) + Wait(StopAt));
        run.Play(stop);
        json stored = run.Stored();
        run.Play("start");
        json live = run.Save();
        // Save the clock's latest instant, which the game moves on to the time of the start.
        EXPECT_GE(live["LatestSeenTime"], stored["LatestSeenTime"]) << stop;
        live.erase("LatestSeenTime");
        stored.erase("LatestSeenTime");
        EXPECT_EQ(live, stored) << stop;
    }
}

TEST(Reload, TheMineEarnsOnAsAFreshStartWouldAndNoMore) {
    double freshGain = 0;     // what the mine earns in `PlayOn` seconds from a start
    double straightStop = 0;  // the cash of the uninterrupted run at the moment of the other's quit
    double straightEnd = 0;
    {
        Game straight;
        straight.Play(Mine);
        const double start = straight.Cash();
        straight.Play(Wait(StopAt));
        straightStop = straight.Cash();
        straight.Play(Wait(PlayOn - StopAt));
        freshGain = straight.Cash() - start;
        straight.Play(Wait(StopAt));
        straightEnd = straight.Cash();
    }
    Game reloaded;
    reloaded.Play(std::string(Mine) + Wait(StopAt));
    const double stop = reloaded.Cash();
    EXPECT_EQ(stop, straightStop) << "the same seed, clock and play give the same game";
    reloaded.Play("stop clean\nstart\n" + Wait(PlayOn));
    const double end = reloaded.Cash();

    // Where the workers stood and what they carried is not saved: the rounds begin again from the houses, as at a
    // start, and earn just what a start earns.
    EXPECT_NEAR(end - stop, freshGain, 1e-9 * end);
    // So the reloaded game falls behind by what was on its way at the quit, which is less than the mine earns in the
    // time its first round takes from a start.
    Game first;
    first.Play(Mine);
    const double start = first.Cash();
    const double firstRound = first.Play("until 60 expect-state /Cash > " + std::to_string(start))["seconds"];
    const double steadyRate = (straightEnd - straightStop) / PlayOn;
    EXPECT_GT(straightEnd - end, 0);
    EXPECT_LE(straightEnd - end, steadyRate * firstRound);
}

}  // namespace
}  // namespace vosk

#include "engine/core/forward_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace vosk::engine {
namespace {

constexpr Ticks Day = TicksPerDay;
constexpr Ticks Frame = TicksPerSecond / 60;

/// Moves of the player's clock, each read once after it; what the game's clock has run since its start.
struct Trial {
    const char* name;
    std::vector<Ticks> moves;
    Ticks gameRun;
};

TEST(ForwardClock, CountsEachStretchOnceWhicheverWayThePlayersClockMoves) {
    const Trial trials[] = {
        {"played and away", {Frame, Frame, 10 * Day, Frame}, 10 * Day + 3 * Frame},
        {"set back, played, set right", {10 * Day, -10 * Day, Frame, Frame, 10 * Day}, 10 * Day + 2 * Frame},
        {"set back, played, away", {10 * Day, -10 * Day, Frame, 10 * Day}, 10 * Day + Frame},
        // Only the away time that carries the player's clock past the mark counts.
        {"set back, away twice", {-Day, Day / 2, Day}, Day / 2},
        {"wrong, then right", {Day, -Day}, Day},
        {"set back and forwards in watched steps",
         {-Day, TicksPerSecond, -TicksPerSecond, TicksPerSecond},
         2 * TicksPerSecond},
    };
    for (const Trial& trial : trials) {
        ManualClock player;
        Ticks mark = 0;
        const ForwardClock clock(player, mark);
        const Ticks start = clock.Now();
        Ticks last = start;
        for (const Ticks move : trial.moves) {
            player.Advance(move);
            const Ticks now = clock.Now();
            EXPECT_GE(now, last) << trial.name;
            EXPECT_GE(now, player.Now()) << trial.name;
            last = now;
        }
        EXPECT_EQ(last - start, trial.gameRun) << trial.name;
        EXPECT_EQ(mark, last) << trial.name;
    }
}

TEST(ForwardClock, HoldsItsMarkAcrossARestartAndNeverLetsAnotherSaveTakeItBack) {
    ManualClock player;
    Ticks mark = 0;
    {
        const ForwardClock clock(player, mark);
        player.Advance(10 * Day);
        clock.Now();
    }
    const Ticks seen = mark;
    player.Advance(-10 * Day);
    const ForwardClock restarted(player, mark);
    EXPECT_EQ(restarted.Now(), seen);

    mark = 0;  // A saved game from before the game kept its mark, or from another device.
    player.Advance(Frame);
    EXPECT_EQ(restarted.Now(), seen + Frame);
    mark = seen + Day;  // One whose clock ran ahead carries this one forwards.
    EXPECT_EQ(restarted.Now(), seen + Day);
}

}  // namespace
}  // namespace vosk::engine

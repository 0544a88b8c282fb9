/*
 * Checks that instants counted in ticks fall on the right day and weekday. Each day is tried at
 * its first and its last tick, and once more at the midnight that follows, where the next weekday
 * has to begin.
 */
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

#include <utility>

namespace vosk::engine {
namespace {

constexpr Ticks Day(int daysSince1970) {
    return UnixEpochTicks + daysSince1970 * TicksPerDay;
}

TEST(WallClock, DaysBeginAtMidnightAndKnowTheirWeekday) {
    const std::pair<Ticks, Weekday> days[] = {
        {0, Weekday::Monday},
        {Day(0), Weekday::Thursday},
        {Day(10'957), Weekday::Saturday},  // 1 January 2000
        {Day(19'782), Weekday::Thursday},  // 29 February 2024
        {Day(20'814), Weekday::Sunday},    // 27 December 2026
    };
    for (const auto& [midnight, weekday] : days) {
        for (const Ticks instant : {midnight, midnight + TicksPerDay - 1}) {
            EXPECT_EQ(DateOf(instant), midnight) << instant;
            EXPECT_EQ(WeekdayOf(instant), weekday) << instant;
        }
        // The remainder leads from the last weekday back to the first.
        EXPECT_EQ(WeekdayOf(midnight + TicksPerDay), static_cast<Weekday>((static_cast<int>(weekday) + 1) % 7));
    }

    // A new manual clock stands at noon. Day 20'516 is 6 more than a multiple of 7, and six days
    // on from the Thursday of day 0 is a Wednesday.
    const ManualClock clock;
    EXPECT_EQ(clock.Now() - DateOf(clock.Now()), 12 * TicksPerHour);
    EXPECT_EQ(DateOf(clock.Now()), Day(20'516));
    EXPECT_EQ(WeekdayOf(clock.Now()), Weekday::Wednesday);
}

}  // namespace
}  // namespace vosk::engine

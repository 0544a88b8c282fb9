#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace vosk::engine {

/// An instant, in steps of 100 ns since 1 January of year 1 on the local clock, or a span of such steps.
/// An instant needs 60 bits: never pass one through a double.
using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 10'000'000;
inline constexpr Ticks TicksPerMinute = 60 * TicksPerSecond;
inline constexpr Ticks TicksPerHour = 60 * TicksPerMinute;
inline constexpr Ticks TicksPerDay = 24 * TicksPerHour;
inline constexpr Ticks UnixEpochTicks = 719'162 * TicksPerDay;

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// The midnight at which the day of `instant` began.
constexpr Ticks DateOf(Ticks instant) {
    return instant - instant % TicksPerDay;
}

constexpr Weekday WeekdayOf(Ticks instant) {
    return static_cast<Weekday>((instant / TicksPerDay + 1) % 7);  // Year 1 began on a Monday.
}

/// A span with its fraction.
constexpr double SecondsOf(Ticks span) {
    return static_cast<double>(span) / TicksPerSecond;
}

/// The player's clock. It may jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual Ticks Now() const = 0;
};

/// A clock that moves only when told to.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(Ticks now = UnixEpochTicks + 20'516 * TicksPerDay + 12 * TicksPerHour) : now_(now) {}

    Ticks Now() const override { return now_; }
    void Advance(Ticks span) { now_ += span; }

private:
    Ticks now_;  ///< By default noon of Wednesday, 4 March 2026.
};

inline Ticks Now() {
    return Use<WallClock>().Now();
}

}  // namespace vosk::engine

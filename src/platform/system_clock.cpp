/*
 * Turns UTC time into ticks of local time by adding the zone's offset at that instant, summer time
 * included.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace vosk {

engine::Ticks SystemClock::Now() const {
    constexpr int NanosecondsPerTick = 100;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return engine::UnixEpochTicks + (now.tv_sec + local.tm_gmtoff) * engine::TicksPerSecond +
           now.tv_nsec / NanosecondsPerTick;
}

}  // namespace vosk

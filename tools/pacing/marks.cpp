/*
 * Turns seconds into a short text for people to read, rounding down to the smaller unit shown.
 */
#include "pacing/marks.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

namespace vosk::pacing {

std::string FormatDuration(double seconds) {
    struct Unit {
        const char* sign;
        double length;
    };
    static constexpr std::array<Unit, 4> units{{{"d", Day}, {"h", Hour}, {"m", Minute}, {"s", 1}}};
    const auto whole = static_cast<long long>(std::floor(seconds));
    // The units go from the largest down, and the last is left out because a pair needs a next
    // one. 93700 s is one day and 7300 s, which gives "1d 2h".
    for (std::size_t first = 0; first + 1 < units.size(); ++first) {
        const auto length = static_cast<long long>(units[first].length);
        if (whole < length) continue;
        const auto next = static_cast<long long>(units[first + 1].length);
        return fmt::format("{}{} {}{}", whole / length, units[first].sign, whole % length / next,
                           units[first + 1].sign);
    }
    return fmt::format("{}s", whole);
}

}  // namespace vosk::pacing

/*
 * Shortens amounts to a few digits with a suffix, and splits durations into days, hours, minutes
 * and seconds. Both amount forms go through `WithSuffix`, which divides by the largest fitting
 * power of a thousand; `MinifyFormat` rounds to three significant digits before that step,
 * `Minify` does not.
 */
#include "data/text/number_formatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/constants/time.h"
#include "data/text/format.h"

namespace vosk::NumberFormatter {
namespace {

constexpr std::string_view NamedSuffixes = "KMBT";
constexpr int Letters = 26;
constexpr int SuffixCount = NamedSuffixes.size() + 3 * Letters;  // "aa" to "cz" follow the named ones.

struct Magnitude {
    double factor;
    std::string suffix;
};

// The factors ascend from 1e3 for "K" through 1e12 for "T" to 1e15 for "aa". The last entry has
// `pair` 77, which is 2 * 26 + 25 and so gives "cz", at 1e246.
std::array<Magnitude, SuffixCount> InitSuffixes() {
    std::array<Magnitude, SuffixCount> magnitudes;
    for (int i = 0; i < SuffixCount; ++i) {
        const int pair = i - static_cast<int>(NamedSuffixes.size());
        magnitudes[i].factor = std::pow(10.0, 3 * (i + 1));
        magnitudes[i].suffix =
            pair < 0 ? std::string{NamedSuffixes[i]}
                     : std::string{static_cast<char>('a' + pair / Letters), static_cast<char>('a' + pair % Letters)};
    }
    return magnitudes;
}

/// `num` takes a suffix whose factor it misses by no more than the share `slack`.
std::string WithSuffix(double num, double slack) {
    static const auto magnitudes = InitSuffixes();
    // Searching from the largest factor down makes the first hit the right one. Negative numbers
    // and those below a thousand match nothing and print without a suffix; numbers past the last
    // factor keep "cz".
    const auto found = std::find_if(magnitudes.rbegin(), magnitudes.rend(),
                                    [&](const Magnitude& magnitude) { return num >= magnitude.factor * (1 - slack); });
    if (found == magnitudes.rend()) return FormatGeneral(num);
    return FormatDecimals(num / found->factor, 2) + found->suffix;
}

}  // namespace

// Rounding comes before the choice of suffix, so 999999 becomes 1000000 and reads "1M" instead of
// "1000K".
std::string MinifyFormat(double num) {
    // Rounding can leave a power of a thousand one bit short of itself, which must not read "1000ag".
    return WithSuffix(Round(num, 3), 4 * std::numeric_limits<double>::epsilon());
}

std::string Minify(double num) {
    return WithSuffix(num, 0);
}

double Round(double d, int digits) {
    if (d <= 0) return d;
    // The power of ten just above `d`: 1234.5 gives 10000, the share 0.12345 rounds to 0.123, and
    // the result is 1230.
    const double above = std::pow(10.0, std::floor(std::log10(d)) + 1);
    // Near the top of the double range this power overflows, and `d` is returned unrounded.
    if (!std::isfinite(above)) return d;
    const double scale = std::pow(10.0, digits);
    return above * (std::nearbyint(d / above * scale) / scale);
}

std::string MinifyIncomeFactor(double num) {
    return FormatDecimals(num, 1);
}

std::string FormatTimeString(std::int64_t totalSeconds, bool getFull) {
    constexpr std::array<std::pair<int, const char*>, 4> units{
        {{TIME::DAY, "d "}, {TIME::HOUR, "h "}, {TIME::MINUTE, "m "}, {1, "s "}}};
    std::string text;
    int partsLeft = getFull ? units.size() : 2;
    for (const auto& [seconds, unit] : units) {
        // `partsLeft` drops only for a unit that is present, so a day and five seconds reads "1d
        // 5s ", with the empty hours and minutes costing nothing.
        if (totalSeconds >= seconds && partsLeft-- > 0) text += std::to_string(totalSeconds / seconds) + unit;
        totalSeconds %= seconds;
    }
    return text.empty() ? "0s" : text;
}

std::string FormatTimeString(double totalSeconds, bool getFull) {
    constexpr double Longest = 1e18;  // Fits the integer.
    // The comparison is false for NaN too, which therefore counts as 0. The cap matters because
    // casting a double beyond the integer's range is undefined.
    return FormatTimeString(static_cast<std::int64_t>(totalSeconds > 0 ? std::min(totalSeconds, Longest) : 0), getFull);
}

}  // namespace vosk::NumberFormatter

#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "engine/core/random.h"

/// Amounts and durations as the player reads them.
namespace vosk::NumberFormatter {

/// Three significant digits and a suffix for each power of a thousand: "999", "1.23K", "2.45ah".
std::string MinifyFormat(double num);
/// The suffix form without rounding first.
std::string Minify(double num);
/// To `digits` significant digits, ties to even. Zero and negative numbers stay as they are.
double Round(double d, int digits);
/// At most one decimal: "2", "1.3".
std::string MinifyIncomeFactor(double num);

/// "1h 2m ", each part followed by a blank, or "0s". The two largest parts, or all of them with `getFull`.
std::string FormatTimeString(std::int64_t totalSeconds, bool getFull = false);
/// Drops the fraction.
std::string FormatTimeString(double totalSeconds, bool getFull = false);
inline std::string FormatTimeString(int totalSeconds, bool getFull = false) {
    return FormatTimeString(std::int64_t{totalSeconds}, getFull);
}

template <class List>
void Shuffle(List& list) {
    engine::Rng().Shuffle(list);
}

}  // namespace vosk::NumberFormatter

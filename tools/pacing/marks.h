#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vosk::pacing {

/// A moment of a player's progress and the time after the first start within which a free player should reach it.
struct Mark {
    std::string_view name;
    std::string_view meaning;
    double earliest = 0;  ///< Seconds.
    double latest = 0;
};

inline constexpr double Minute = 60;
inline constexpr double Hour = 60 * Minute;
inline constexpr double Day = 24 * Hour;
inline constexpr double Week = 7 * Day;
inline constexpr double Month = 30 * Day;

enum class MarkId { AllManaged, FiveShafts, TenShafts, GoldMine, FirstPrestige, Sand, Sakura, ThirtyShafts, Count };

inline constexpr std::array<Mark, static_cast<int>(MarkId::Count)> Marks{{
    {"all_managed", "shaft, elevator and warehouse have managers", 2 * Minute, 6 * Minute},
    {"five_shafts", "five shafts in the first mine", 15 * Minute, 40 * Minute},
    {"ten_shafts", "ten shafts in the first mine", 6 * Hour, 36 * Hour},
    {"gold_mine", "the second mine is bought", 2 * Day, 5 * Day},
    {"first_prestige", "the first prestige", 3 * Day, 10 * Day},
    {"sand", "the Sand continent is opened", 3 * Week, 6 * Week},
    {"sakura", "the Sakura continent is opened", 7 * Week, 14 * Week},
    {"thirty_shafts", "a mine with thirty shafts", 3 * Month, 8 * Month},
}};

inline const Mark& MarkOf(MarkId id) {
    return Marks[static_cast<int>(id)];
}

/// "3d 4h", "12m 5s": the two largest units.
std::string FormatDuration(double seconds);

}  // namespace vosk::pacing

#pragma once

#include <array>
#include <cstdint>

/// The balance values that are not in a table. Prices are in the continent's cash unless they say super cash.
namespace vosk::MISC_PARAMS {

// Stations. A shaft's tunnel grows by `CORRIDOR_MAX_LENGTH` on the way to its last level.
inline constexpr int CORRIDOR_START_LENGTH = 2;
inline constexpr int CORRIDOR_MAX_LENGTH = 8;
inline constexpr int CORRIDOR_MAX_LEVEL = 800;
inline constexpr int CORRIDOR_MAX_TIER = 30;
inline constexpr int ELEVATOR_MAX_LEVEL = 2400;
inline constexpr int WAREHOUSE_MAX_LEVEL = 2400;
inline constexpr int GROUND_LENGTH = 10;
/// The share of the slowest station's rate that is paid while the player is away.
inline constexpr double IDLE_CASH_GAIN_FACTOR = 0.1;

// Managers: the prices of the first five hires, the growth from then on, and the ids of the first ten.
inline constexpr std::array<double, 5> CORRIDOR_MANAGER_COST_INIT{50, 200, 400, 800, 3200};
inline constexpr std::array<double, 5> ELEVATOR_MANAGER_COST_INIT{100, 500, 2500, 12500, 100000};
inline constexpr std::array<double, 5> GROUND_MANAGER_COST_INIT{100, 500, 2500, 12500, 100000};
inline constexpr double CORRIDOR_MANAGER_COST_FACTOR = 4.5;
inline constexpr double ELEVATOR_MANAGER_COST_FACTOR = 8.0;
inline constexpr double GROUND_MANAGER_COST_FACTOR = 8.0;
inline constexpr std::array CORRIDOR_MANAGER_ORDER{21, 27, 25, 24, 29, 21, 22, 27, 24, 28};
inline constexpr std::array ELEVATOR_MANAGER_ORDER{45, 32, 36, 31, 45, 37, 30, 33, 46, 38};
inline constexpr std::array GROUND_MANAGER_ORDER{1, 9, 6, 2, 12, 6, 10, 8, 9, 0};

// Rock barriers, by the number of shafts above them: hours to break one (0: there is none) and the price of starting.
// clang-format off
inline constexpr std::array<int, CORRIDOR_MAX_TIER> MILE_STONE_DELAY_TIME{
    0,   0, 0, 0, 0,
    1,   0, 0, 0, 0,
    6,   0, 0, 0, 0,
    24,  0, 0, 0, 0,
    72,  0, 0, 0, 0,
    120, 0, 0, 0, 0};
inline constexpr std::array<double, CORRIDOR_MAX_TIER> MILESTONE_BREAK_COST{
    0,       0, 0, 0, 0,
    2.4e8,   0, 0, 0, 0,
    1.53e16, 0, 0, 0, 0,
    3.68e28, 0, 0, 0, 0,
    1.76e37, 0, 0, 0, 0,
    1.47e53, 0, 0, 0, 0};
// clang-format on
inline constexpr int AD_MILESTONE_MAX = 2;          ///< Videos on a barrier before the cooldown.
inline constexpr int AD_MILESTONE_COOLDOWN = 3600;  ///< Seconds.

// The laboratory.
inline constexpr double PRICE_UNLOCK_LABORATORY = 2.3e18;  ///< Grass cash.
inline constexpr double SKILL_POINT_COST_INIT = 8.47e15;
inline constexpr double SKILL_POINT_COST_FACTOR = 1.7;
inline constexpr double PRICE_SUPER_CASH_SKILL_POINT = 200;
inline constexpr double RESET_SKILL_COST = 400;  ///< Super cash.

// Speeding up an expedition.
inline constexpr int EXPEDITION_BOOST_COOLDOWN = 14400;                   ///< Seconds.
inline constexpr std::int64_t EXPEDITION_BOOST_NORMAL = 9'000'000'000;    ///< Ticks: 15 minutes.
inline constexpr std::int64_t EXPEDITION_BOOST_WITH_AD = 18'000'000'000;  ///< Ticks: 30 minutes.

// Videos and friends.
inline constexpr double MINE_BOOST_X2_MAX_DURATION = 32;  ///< Hours.
inline constexpr double MINE_BOOST_x2_DURATION_EACH = 4;  ///< Hours.
inline constexpr double FREE_SUPER_CASH_TIME_OUT = 4;     ///< Hours.
inline constexpr double FREE_SUPER_CASH_AMOUNT = 30;
inline constexpr double BOOST_PER_FRIEND = 5;  ///< Percent.

// A continent is paid in the cash of the one before it.
inline constexpr double PRICE_CONTINENT_SAND = 2.45e36;
inline constexpr double PRICE_CONTINENT_SAKURA = 2.25e37;

// Free chests. A daily chest's roll from 0 to 1 is epic below the one threshold, else rare below the other.
inline constexpr int MAX_OFFLINE_CHEST_DATE = 5;  ///< Days that are made up for.
inline constexpr double DAILY_CHEST_EPIC_CHANCE = 0.01;
inline constexpr double DAILY_CHEST_RARE_CHANCE = 0.1;
/// By the chests already won from videos today: none, one, more.
inline constexpr std::array CHEST_WATCH_AD_RECEIVE_CHANCE{0.5, 0.35, 0.2};

inline constexpr double CASH_REWARD_FIRST_TASK = 500;

// The two packs that pay super cash at once and then daily. Prices are US dollars.
inline constexpr int DAILY_SUPER_CASH_PACKAGE_PRICE = 6;
inline constexpr int DAILY_SUPER_CASH_NOW = 500;
inline constexpr int DAILY_SUPER_CASH_EVERY_15DAY = 200;
inline constexpr int PREMIUM_SUPER_CASH_PACKAGE_PRICE = 20;
inline constexpr int PREMIUM_SUPER_CASH_NOW = 1500;
inline constexpr int PREMIUM_SUPER_CASH_EVERY_15DAY = 600;

}  // namespace vosk::MISC_PARAMS

#pragma once

#include <cstdint>

#include "data/enums.h"

/// The version, the idle limits, the keys of one-time events and the measures of the screen. See `Links` for addresses.
namespace vosk::CONST {

inline constexpr double CURRENT_VERSION = 4.2;

/// The least time away that earns idle cash, and the most that is paid for (30 days).
inline constexpr int IDLE_MIN_SECONDS = 60;
inline constexpr std::int64_t IDLE_MAX_SECONDS = 2'592'000;
/// Every player owns the permanent double income.
inline constexpr double PERMANENT_INCOME_FACTOR = 2;

// Preference keys that hold 1 once the thing has happened.
inline constexpr const char* FIRST_USE_ITEM_SHOP = "FIRST_USE_ITEM_SHOP";
inline constexpr const char* FIRST_ACTIVE_EFFECT_MANAGER = "FIRST_ACTIVE_EFFECT_MANAGER";
inline constexpr const char* FIRST_MILE_STONE_UNLOCK = "FIRST_MILE_STONE_UNLOCK";
inline constexpr const char* FIRST_MILE_STONE_UNLOCK_FINISH = "FIRST_MILE_STONE_UNLOCK_FINISH";
inline constexpr const char* RATE_CLICK = "RATE_CLICK_KEY";
inline constexpr const char* COMPLETED_FIRST_TASK = "COMPLETED_FIRST_TASK";
inline constexpr const char* FIRST_PLAY_GAME = "FIRST_PLAY_GAME";
/// The preference key of the number of returns to the game.
inline constexpr const char* NUMBER_COMEBACK_GAME = "NUMBER_COMEBACK_GAME";
/// The tick count of the last payout of the fifteen-day super-cash packs, as decimal text.
inline constexpr const char* LAST_TIME_CHECK_DAILY_CASH_PURCHASED = "LAST_TIME_CHECK_DAILY_CASH_PURCHASED";

// The reference layout, in pixels, and its half height in world units.
inline constexpr float SCREEN_GRAPHIC_WIDTH = 1080;
inline constexpr float SCREEN_GRAPHIC_HEIGHT = 1920;
inline constexpr float PIXEL_PER_UNIT = 100;
inline constexpr float ORTHOGRAPHIC_SIZE = 9.6F;

// Set once at start-up by `ConstInit`. Aspects are width over height.
inline float SCREEN_PIXEL_WIDTH = 1080;
inline float SCREEN_PIXEL_HEIGHT = 1920;
inline float GRAPHIC_ASPECT = 1;
inline float SCREEN_ASPECT = 1;
inline float GRAPHIC_SCREEN_RATIO = 1;
inline float SCREEN_WIDTH = 10.8F;  ///< What is seen of the world, in its units.
inline float SCREEN_HEIGHT = 19.2F;
inline float CANVAS_HEIGHT = 1920;
inline float CANVAS_WIDTH = 1080;
inline bool RATIO_BIGGER_THAN_2_1 = false;  ///< At least twice as high as wide.
inline PlatformType PLATFORM_TYPE = PlatformType::Editor;

}  // namespace vosk::CONST

/*
 * Gives the store's products fixed id strings, known at compile time. They are plain C strings, so
 * an id that arrives from elsewhere must be compared by its text: `==` on two pointers compares
 * addresses.
 */
#pragma once

/// Product ids in the store.
namespace vosk::IAP_PACKAGE_ID {

inline constexpr const char* TEST_PACKAGE = "test.product";
inline constexpr const char* STARTER_1 = "package.starter1";
// A sale has an id of its own, so a check for `STARTER_1` does not match it; the other `.sale` ids
// work the same way.
inline constexpr const char* STARTER_1_SALE = "package.starter1.sale";
inline constexpr const char* GOLD_1 = "package.gold1";
inline constexpr const char* GOLD_1_SALE = "package.gold1.sale";
inline constexpr const char* RUBY_1 = "package.ruby1";
inline constexpr const char* SAND_1 = "package.sand1";
inline constexpr const char* SAKURA_1 = "package.sakura1";
inline constexpr const char* LEGEND_CHEST = "package.legendchest";
inline constexpr const char* EPIC_CHEST = "package.epicchest";
inline constexpr const char* SMALL_SKILL_POINT = "package.smallskillpoint";
inline constexpr const char* BIG_SKILL_POINT = "package.bigskillpoint";
inline constexpr const char* BIG_SKILL_POINT_SALE = "package.bigskillpoint.sale";
inline constexpr const char* HAPPY_SUNDAY = "package.happysunday";
// From here the prefix is `pack.` and no longer `package.`, so a test for one of them misses the
// other group.
inline constexpr const char* INVESTMENT_PACKAGE = "pack.investment";
inline constexpr const char* POWER_PACKAGE = "pack.power_pack";
inline constexpr const char* SUPER_POWER_PACKAGE = "pack.super_power_pack";
inline constexpr const char* DAILY_SUPER_CASH_PACKAGE = "pack.daily_super_cash_pack";
inline constexpr const char* PREMIUM_SUPER_CASH_PACKAGE = "pack.premium_super_cash_pack";
inline constexpr const char* SMALL_CHEST_PACKAGE = "pack.small_chest_pack";
inline constexpr const char* BIG_CHEST_PACKAGE = "pack.big_chest_pack";
inline constexpr const char* X2_CASH_INCOME = "x2.cashincome";

}  // namespace vosk::IAP_PACKAGE_ID

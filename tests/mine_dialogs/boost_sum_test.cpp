/*
 * Checks the three texts that `BoostSum::Of` builds: operators on the left, names in the middle,
 * remaining times on the right. They are columns of one table, so a row without an operator still
 * needs its line break.
 */
#include "mine_dialogs/boosts/boost_sum.h"

#include <gtest/gtest.h>

#include "data/constants/data_resources.h"

namespace vosk {
namespace {

constexpr engine::Ticks Hours = 3600 * engine::TicksPerSecond;
const std::string Infinity = DATA_RESOURCES::TEXT_SPRITE::INFINITY_SIGN;

TEST(BoostSum, ThePermanentIncomeAloneHasNoOperators) {
    const BoostSum sum = BoostSum::Of({.HaveBoost = true});
    EXPECT_EQ(sum.Left, "\n");
    EXPECT_EQ(sum.Middle, "2x Infinity Boost\n");
    EXPECT_EQ(sum.Right, Infinity + "\n");
}

TEST(BoostSum, SeveralFactorsAreMultipliedOut) {
    // The factors 2 (item), 2 (infinity) and 2 (ad) give the 8x of the last row, and 3 hours plus
    // 59/60 of one read as 3h 59m.
    const BoostSum sum = BoostSum::Of({.HaveBoost = true,
                                       .Items = {{2, Hours}},
                                       .ItemFactor = 2,
                                       .AdRemainTime = 3 * Hours + 59 * Hours / 60,
                                       .AdFactor = 2});
    EXPECT_EQ(sum.Left, "\nx\nx\n=\n");
    EXPECT_EQ(sum.Middle, "2x Income Boost\n2x Infinity Boost\n2x Ad Watched\n8x Income");
    EXPECT_EQ(sum.Right, "1h \n" + Infinity + "\n3h 59m \n");
}

TEST(BoostSum, TwoItemsAreAddedAndSetApart) {
    // Items add up before they multiply: (2 + 4) x 2 = 12. The blank row parts them from the
    // factors.
    const BoostSum sum = BoostSum::Of({.HaveBoost = true, .Items = {{2, Hours}, {4, 2 * Hours}}, .ItemFactor = 6});
    EXPECT_EQ(sum.Left, "+\n+\n\nx\n=\n");
    EXPECT_EQ(sum.Middle, "2x Income Boost\n4x Income Boost\n\n2x Infinity Boost\n12x Income");
    EXPECT_EQ(sum.Right, "1h \n2h \n\n" + Infinity + "\n");
}

TEST(BoostSum, NothingShowsWithoutABoost) {
    // Without `HaveBoost`, even a listed item leaves all three columns empty.
    const BoostSum sum = BoostSum::Of({.HaveBoost = false, .Items = {{2, Hours}}});
    EXPECT_EQ(sum.Left + sum.Middle + sum.Right, "");
}

}  // namespace
}  // namespace vosk

/*
 * Checks how short grant texts are read: a multiple and a duration name a boost item, a lone
 * duration names instant cash, and a count with a continent code grants skill points. Item ids are
 * looked up in the loaded game data, so SetUp has to start a game first. Text that does not fit
 * yields an empty result.
 */
#include <gtest/gtest.h>

#include "mine/grant_text.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class GrantTextTest : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start"); }

    // Looking the id up keeps the cases valid if the data renumbers its boosts.
    static int Boost(ItemBoostMultiple multiple, ItemBoostDuration duration) {
        return Data().BoostItemDictionary.At(multiple).At(duration).ItemID;
    }
};

TEST_F(GrantTextTest, NamesBoostsByMultipleAndDurationAndInstantCashByItsTime) {
    const struct {
        const char* text;
        std::optional<int> item;
    } cases[] = {
        {"x2 1h", Boost(ItemBoostMultiple::x2, ItemBoostDuration::Hour)},
        {"x50 5m", Boost(ItemBoostMultiple::x50, ItemBoostDuration::Minutex5)},
        {"x2 12h", Boost(ItemBoostMultiple::x2, ItemBoostDuration::Hourx12)},
        {"4h", 30},
        {"1d", 31},
        {" 1d", std::nullopt},     // A blank makes it a boost, of no multiple.
        {"x2  1h", std::nullopt},  // Two blanks leave the second part empty.
        {"x3 1h", std::nullopt},   // No such multiple.
        {"x2 2h", std::nullopt},   // No such duration.
        {"xx 1h", std::nullopt},
        {"5h", std::nullopt},
        {"", std::nullopt},
    };
    // The text is quoted in the failure message so that leading blanks and the empty case can be
    // seen.
    for (const auto& [text, item] : cases) EXPECT_EQ(GrantText::ItemID(text, Data()), item) << '"' << text << '"';
}

TEST_F(GrantTextTest, SkillPointsNeedAContinentAndAPositiveCount) {
    const auto points = GrantText::ParseSkillPoints("25s2");
    ASSERT_TRUE(points);
    EXPECT_EQ(points->count, 25);
    EXPECT_EQ(points->continent, ContinentType::Sand);
    EXPECT_EQ(GrantText::ParseSkillPoints(" 3 s3")->continent, ContinentType::Sakura);
    // Only the first code after the count matters; the second is ignored.
    EXPECT_EQ(GrantText::ParseSkillPoints("7s1s2")->continent, ContinentType::Grass);

    // In turn: no such continent, no count, zero, a negative count, a fraction, and no code at
    // all.
    for (const char* text : {"25s4", "s1", "0s1", "-5s1", "2.5s1", "abc"}) {
        EXPECT_FALSE(GrantText::ParseSkillPoints(text)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace vosk

/*
 * Starts games from prepared saves and compares the scenery they build with the depth and
 * continent it belongs to. Rock is looked at in two places, around the opened shafts and in the
 * tiers below them, and both follow bands of five. Sprites are compared with each other rather
 * than with named art, so the tests hold which places look alike and which differ. Lists are
 * measured with an ASSERT before they are indexed, since a short one would be read past its end.
 */
#include <gtest/gtest.h>

#include "engine/world/sprite_renderer.h"
#include "mine/mine_controller.h"
#include "mine/scenery/sand_controller.h"
#include "mine/scenery/sun_controller.h"
#include "mine/scenery/surface_controller.h"
#include "mine/scenery/tier_background_controller.h"
#include "mine/scenery/tier_mile_stone_controller.h"
#include "mine/scenery/underground_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "shell/effects/twinkle.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

// Has no SetUp of its own: each test picks its save and starts the game itself, and the accessors
// may be used only after that.
class Scenery : public GameTest {
protected:
    static UndergroundController& underground() { return *Game().MineController->UndergroundController; }
    static SurfaceController& surface() { return *Game().MineController->SurfaceController; }
};

TEST_F(Scenery, TheRockStandsInThirtyOneTiersWithABarrierRockAfterEveryFifthShaft) {
    Play("include _veteran.play\n start\n wait 1");
    const auto& tiers = underground().TierBackgroundControllers;
    ASSERT_EQ(tiers.size(), 31U);
    EXPECT_FLOAT_EQ(tiers.front()->GetNode().LocalPosition().y, 3.04F);
    // Thirty steps lead from 3.04 down to -95.96, which makes 3.3 units a tier.
    EXPECT_FLOAT_EQ(tiers.back()->GetNode().LocalPosition().y, -95.96F);
    const auto& rocks = underground().TierMileStoneRock;
    ASSERT_EQ(rocks.size(), 5U);
    EXPECT_FLOAT_EQ(rocks.back()->GetNode().LocalPosition().y, -80.16F);
    EXPECT_NE(rocks[0]->spriteRock->GetSprite(), rocks[4]->spriteRock->GetSprite());

    // Ore thickens with depth, and below tier 25 gives way to stones and stars.
    const int ore = underground().BackgroundMineMaterialGroup->ChildCount();
    EXPECT_GE(ore, 703);
    EXPECT_LE(ore, 1099);
    // Counted by component, so the stones that lie among the stars do not add to the number.
    const auto stars = underground().BackgroundBigMineGroup->GetAllInChildren<StarEffect>();
    EXPECT_GE(stars.size(), 35U);
    EXPECT_LE(stars.size(), 40U);
}

TEST_F(Scenery, TheRockBandsBetweenTheShaftsDarkenAndChangeEveryFiveShafts) {
    // Twelve opened shafts reach into a third band: 1 to 5, 6 to 10 and 11 to 15. The list counts
    // from 0, so shafts[11] is shaft 12.
    Play("include _veteran.play\n set-state /Mines/0/CorridorLevel [1,1,1,1,1,1,1,1,1,1,1,1,0]\n start\n wait 1");
    const auto& shafts = Game().MineController->CorridorController->CorridorLevelControllers;
    ASSERT_GE(shafts.size(), 12U);
    const float shallow = shafts[0]->RockLayer->GetColor().r;
    EXPECT_EQ(shallow, 1);
    EXPECT_LT(shafts[11]->RockLayer->GetColor().r, shallow) << "shaft 12 lies in darker rock";
    EXPECT_NE(shafts[5]->RockLayer->GetColor().b, shafts[11]->RockLayer->GetColor().b) << "and of another colour";

    // The topsoil holds nothing; from the sixth shaft on each band of five holds its own things.
    EXPECT_EQ(shafts[4]->Stratum->GetSprite(), nullptr);
    // Both sprites must exist before they are compared, as two missing ones would count as equal
    // below.
    ASSERT_NE(shafts[5]->Stratum->GetSprite(), nullptr);
    ASSERT_NE(shafts[11]->Stratum->GetSprite(), nullptr);
    // Shafts 6 and 10 are the two ends of one band, while shaft 12 belongs to the next.
    EXPECT_EQ(shafts[5]->Stratum->GetSprite(), shafts[9]->Stratum->GetSprite());
    EXPECT_NE(shafts[5]->Stratum->GetSprite(), shafts[11]->Stratum->GetSprite());
}

TEST_F(Scenery, TheRockBelowTheLastShaftKeepsTheBandsOfItsDepthInEveryContinent) {
    for (const int mine : {0, 5, 10}) {
        Play("include _late.play\n set-state /CurrentMine " + std::to_string(mine) + "\n start\n wait 1");
        // Fetched anew in each round, because every round starts another game with its own tiers.
        const auto& tiers = underground().TierBackgroundControllers;
        ASSERT_EQ(tiers.size(), 31U);
        const auto art = [&](int tier) { return tiers[tier]->Stratum->GetSprite(); };
        const auto wash = [&](int tier) { return tiers[tier]->Wash->GetColor(); };
        // Tiers are numbered one higher than the shaft list: tiers[5] matches shafts[4], the last
        // without a stratum, and tiers[6] begins the first band that has one.
        EXPECT_FALSE(tiers[5]->Stratum->GetNode().IsActiveSelf()) << "the topsoil holds nothing";
        // The first tier of each band from 6 on, and the bottom tier.
        for (const int tier : {6, 11, 16, 21, 26, 30}) {
            ASSERT_NE(art(tier), nullptr) << "mine " << mine << ", tier " << tier;
            EXPECT_TRUE(tiers[tier]->Wash->GetNode().IsActiveSelf());
        }
        EXPECT_EQ(art(6), art(10));
        // Neighbours on either side of a band's edge: 10 ends one band and 11 begins the next, as
        // do 25 and 26.
        EXPECT_NE(art(10), art(11));
        EXPECT_NE(art(25), art(26));
        // The wash darkens by its opacity, so the deeper tier must have the higher alpha.
        EXPECT_LT(wash(10).a, wash(30).a) << "the rock darkens to the bottom";
        Play("stop");
    }
}

TEST_F(Scenery, EachContinentDressesItsOwnSurface) {
    // Continent by continent: desert clouds and sun, petals.
    const std::tuple<const char*, int, bool, bool> cases[] = {
        {"Grass", 0, false, false}, {"Sand", 5, true, false}, {"Sakura", 14, false, true}};
    for (const auto& [name, mine, desert, petals] : cases) {
        Play(fmt::format("include _late.play\n set-state /CurrentMine {}\n start\n wait 1", mine));
        EXPECT_EQ(surface().SandController->GetNode().IsActive(), desert) << name;
        EXPECT_EQ(surface().SunController->GetNode().IsActive(), desert) << name;
        EXPECT_EQ(surface().SakuraFalling->IsActive(), petals) << name;
        EXPECT_NE(surface().Background->GetSprite(), nullptr) << name;
        Play("stop");
    }
}

}  // namespace
}  // namespace vosk

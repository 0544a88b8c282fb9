/*
 * Checks how saved skill levels turn into the figures that the rest of the game reads: percentages
 * for barriers, prestige, adverts and managers, and income factors for mines. Each test replaces
 * the whole saved tree through Own, which has the SkillController work its figures out again. The
 * results are then read from the controller, from ManagerSkillFactor or from a mine's model.
 * Following a filled tree with an empty one shows that nothing of the earlier levels remains.
 */
#include "meta/laboratory/skill_controller.h"

#include "model/manager_skill_effects.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Skills : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 1"); }

    static SkillController& Skill() { return *Game().SkillController; }

    /// Saves exactly these levels and reads them again.
    static void Own(OrderedMap<int, int> levels) {
        // The whole map is replaced, so a skill left out of `levels` is no longer owned. A figure
        // that keeps its value after the call must come from the controller, not from the save.
        Save().SkillSaveGame = std::move(levels);
        Skill().OnSkillChanged();
    }
};

TEST_F(Skills, AnEmptyTreeLeavesEveryFigureNeutral) {
    // Fills some figures first; without this the empty tree would only confirm the values that the
    // controller started with.
    Own({{8, 5}, {12, 5}, {13, 2}});
    Own({});
    const SkillController& skill = Skill();
    for (double percent : {skill.RockUnlockCostReduction, skill.RockUnlockDurationReduction,
                           skill.PrestigeCostReduction, skill.Adx2IdleCashFactor, skill.AdBoostx2Factor,
                           skill.AdSingleBoostx2Duration, skill.AdMaxBoostx2Duration, skill.ManagerCostBoost}) {
        EXPECT_EQ(percent, 0);
    }
    // The maps keep their entries at 0 when no skill is owned, so a lookup with at() still finds
    // its key.
    EXPECT_EQ(skill.ManagerEffectBoost.size(), 16U);
    EXPECT_EQ(skill.ManagerEffectDurationBoost.at(ManagerArea::Ground), 0);
    EXPECT_EQ(skill.ManagerCooldownBoost.size(), 3U);
    EXPECT_EQ(ManagerSkillFactor(ManagerEffect::CorridorWorkerGainMultiplier), 1);
    // Without skills a boost from an advert is the plain doubling.
    EXPECT_EQ(skill.AdCurrentx2IdleCashFactor(), 2);
    EXPECT_EQ(skill.AdCurrentx2BoostFactor(), 2);
}

TEST_F(Skills, EachKindAddsItsPresentLevelToItsOwnFigure) {
    // Barrier cost (8) on all three trees sums; only a skill's present level counts.
    Own({{8, 1}, {108, 2}, {208, 3}, {16, 4}, {118, 2}, {17, 1}, {19, 5}, {7, 3}, {9, 1}, {11, 2}});
    const SkillController& skill = Skill();
    // Each level is worth 5 %, and levels 1, 2 and 3 on the three trees add up to 30 %.
    EXPECT_EQ(skill.RockUnlockCostReduction, 5 + 10 + 15);
    EXPECT_EQ(skill.RockUnlockDurationReduction, 12);
    EXPECT_EQ(skill.PrestigeCostReduction, 5);
    EXPECT_EQ(skill.Adx2IdleCashFactor, 40);
    // The 40 % raises the basic doubling: 2 * 1.4 = 2.8.
    EXPECT_EQ(skill.AdCurrentx2IdleCashFactor(), 2.8);
    EXPECT_EQ(skill.AdBoostx2Factor, 10);
    EXPECT_EQ(skill.AdSingleBoostx2Duration, 10);
    EXPECT_EQ(skill.AdMaxBoostx2Duration, 50);
    EXPECT_EQ(skill.ManagerCostBoost, 10);
}

TEST_F(Skills, ManagerSkillsReachTheirStationsAndFallBackWithoutThem) {
    // 12: gain of shaft workers; 15: shaft upgrade cost; 112: elevator capacity; 212: a warehouse income effect,
    // which has no factor of its own; 13 and 14: active time and cooldown of shaft managers.
    Own({{12, 2}, {15, 5}, {112, 1}, {212, 3}, {13, 1}, {14, 4}});
    const SkillController& skill = Skill();
    EXPECT_DOUBLE_EQ(ManagerSkillFactor(ManagerEffect::CorridorWorkerGainMultiplier), 1.2);
    // A cost reduction is taken away from 1 where a gain is added: 30 % off leaves a factor of
    // 0.7, while the 20 % gain above gives 1.2.
    EXPECT_DOUBLE_EQ(ManagerSkillFactor(ManagerEffect::CorridorUpgradeCostReduction), 0.7);
    EXPECT_DOUBLE_EQ(ManagerSkillFactor(ManagerEffect::ElevatorCapacityMultiplier), 1.1);
    EXPECT_EQ(skill.ManagerEffectBoost.at(ManagerEffect::CorridorInstantMoney), 0);
    EXPECT_EQ(skill.ManagerEffectBoost.at(ManagerEffect::GroundUpgradeCostReduction), 0);
    // Kept as a percentage under its own effect, and the warehouse's capacity factor below comes
    // to the matching 1.3.
    EXPECT_EQ(skill.ManagerEffectBoost.at(ManagerEffect{5}), 30);
    EXPECT_DOUBLE_EQ(ManagerSkillFactor(ManagerEffect::GroundWorkerCapacityMultiplier), 1.3);
    // Active time and cooldown are kept by area instead of by effect.
    EXPECT_EQ(skill.ManagerEffectDurationBoost.at(ManagerArea::Corridor), 20);
    EXPECT_EQ(skill.ManagerCooldownBoost.at(ManagerArea::Corridor), 32);

    Own({});
    EXPECT_EQ(ManagerSkillFactor(ManagerEffect::CorridorWorkerGainMultiplier), 1);
    EXPECT_EQ(ManagerSkillFactor(ManagerEffect::CorridorUpgradeCostReduction), 1);
    EXPECT_EQ(ManagerSkillFactor(ManagerEffect::ElevatorCapacityMultiplier), 1);
    EXPECT_EQ(ManagerSkillFactor(ManagerEffect::GroundWorkerCapacityMultiplier), 1);
}

TEST_F(Skills, IncomeSkillsRaiseTheMinesThatTheyName) {
    // 1 names the first mine; 6 raises every mine.
    Own({{1, 2}, {6, 3}});
    // Level 2 of the first skill gives 40 % and level 3 of the other 12 %. They multiply to 1.568;
    // adding the percentages would give only 1.52.
    EXPECT_DOUBLE_EQ(Game().MineModels[0]->StatsIncreaseModel.MineSkillIncreaseFactor, 1.4 * 1.12);
    Own({});
    EXPECT_EQ(Game().MineModels[0]->StatsIncreaseModel.MineSkillIncreaseFactor, 1);
}

}  // namespace
}  // namespace vosk

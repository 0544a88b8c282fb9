/*
 * Plays the research laboratory in a running game: the cover over the skill tree, buying and
 * raising skills, the reset, zooming, and the room the tree keeps beside its detail panel. Open
 * loads a save, shows the dialog and lets it run for a second; Play scripts then tap as a player
 * would. Results are read from two sides, the shared Save() for levels and currencies, and the
 * dialog's own nodes and texts for what the player sees. Where a tap cannot reach a case, a test
 * writes the save or calls the dialog directly.
 */
#include "meta/laboratory/research_laboratory.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "data/constants/color.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/laboratory/skill_point.h"
#include "meta/laboratory/skill_point_detail.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class Laboratory : public GameTest {
protected:
    explicit Laboratory(Playtest::Options options = FromEnvironment()) : GameTest(std::move(options)) {}

    // The lines in `before` run between the include and the start, so a set-state there changes
    // the loaded save before the game begins with it. The last wait gives the dialog frames to
    // settle after OnShow, before anything is tapped or measured.
    void Open(std::string_view save = "_middle.play", std::string_view before = "") {
        Play(fmt::format("include {}\n {}\n start\n wait 1", save, before));
        Dialogs().ResearchLaboratory().OnShow();
        Play("wait 1");
    }

    // The overflow check runs on each call, while the picture is taken only when VOSK_SHOTS names
    // a folder. A call is therefore a test of the layout even where no shots are wanted.
    void Look(const std::string& name) {
        Play("wait 0.6\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/lab_{}.png", folder, name));
    }

    static ResearchLaboratory& Lab() { return Dialogs().ResearchLaboratory(); }
    static SkillPoint& Skill(int id) { return *Lab().SkillPoints.at(id); }
    /// The second mine's income from the laboratory.
    static double SkillIncome() { return Game().MineModels[1]->StatsIncreaseModel.MineSkillIncreaseFactor; }
};

TEST_F(Laboratory, TheCoverKeepsTheTreeUntilItIsPaidFor) {
    Open("_early.play", "set-state /Cash 2.3e18");
    Look("locked");
    // The tap has to fail here: ErrorOf returns the script's complaint that another node lies over
    // the button.
    EXPECT_THAT(ErrorOf("tap SkillPoint1/button"), HasSubstr("covered"));

    const auto looksOff = [] { return Lab().LockIcon->GetImage()->GetColor() == COLOR::COLOR_BUTTON_DISABLE; };
    EXPECT_FALSE(looksOff());
    // Just short of the 2.3e18 price. The save is written directly here, so the callback is called
    // by hand to bring the icon's colour up to date.
    Save().Cash = 2.29e18;
    Lab().OnCashChangeCallback();
    EXPECT_TRUE(looksOff());
    Play("tap LockIcon");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Not Enough Cash"));
    EXPECT_TRUE(Lab().LockGroup->IsActive());

    // Exactly the price, so the check must accept equality, and paying leaves a cash of precisely
    // 0.
    Save().Cash = 2.3e18;
    Play("tap LockIcon\n wait 0.5");
    EXPECT_TRUE(Save().UnlockedLaboratory);
    EXPECT_EQ(Save().Cash, 0);
    EXPECT_FALSE(Lab().LockGroup->IsActive());
    Play("expect \"Research Laboratory\"\n expect-event analytics unlock_research_laboratory");
}

TEST_F(Laboratory, UnlockingAndRaisingASkillRaisesItsMinesIncome) {
    Open();
    Look("tree");
    // The save holds the all-mines skill at 4 %.
    const double before = SkillIncome();
    EXPECT_DOUBLE_EQ(before, 1.04);
    // Its parent is unlocked, so it can be bought; the one below it cannot yet.
    EXPECT_TRUE(Skill(2).IsUnlockable());
    EXPECT_FALSE(Skill(3).IsUnlockable());

    Play("tap SkillPoint2/button\n wait 0.5");
    Look("detail_locked");
    EXPECT_THAT(TextAt("ButtonUpgrade"), HasSubstr("Unlock"));
    Play("tap ButtonUpgrade\n wait 0.2");
    Look("unlocked");
    // Level 1 adds 20 % on top of the all-mines skill, and the two multiply: 1.04 * 1.2 = 1.248.
    // Owning this skill is also what makes number 3 unlockable.
    EXPECT_EQ(Save().SkillSaveGame.Get(2), 1);
    EXPECT_EQ(Save().SkillPointGrass, 5);
    EXPECT_DOUBLE_EQ(SkillIncome(), before * 1.2);
    EXPECT_TRUE(Skill(3).IsUnlockable());
    Play("expect-event analytics unlock_skill");

    Play("tap ButtonUpgrade\n wait 0.2");
    EXPECT_EQ(Save().SkillSaveGame.Get(2), 2);
    // One point fewer than after the unlocking. The factor becomes 1.04 * 1.4 = 1.456; multiplying
    // by the 1.2 of level 1 as well would give 1.7472.
    EXPECT_EQ(Save().SkillPointGrass, 4);
    // Only the level reached counts.
    EXPECT_DOUBLE_EQ(SkillIncome(), before * 1.4);
    // At 20 % a level, level 2 gives 40 % and the panel announces the 60 % of level 3.
    EXPECT_THAT(TextAt("TextDetail"), HasSubstr("Next level</color> 60%"));
    Play("expect-event analytics 2-2");
}

TEST_F(Laboratory, WithoutEnoughPointsTheButtonWarnsAndNothingIsSpent) {
    Open("_middle.play", "set-state /SkillPointGrass 0");
    Play("tap SkillPoint2/button\n wait 0.5");
    EXPECT_THAT(TextAt("ButtonUpgrade"), HasSubstr("<color=red>"));
    Look("detail_short");
    Play("tap ButtonUpgrade");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Not Enough Skill Points"));
    // A refused purchase may not leave an entry behind, not even one at level 0.
    EXPECT_FALSE(Save().SkillSaveGame.Contains(2));

    // The root does nothing of its own but still says what it is.
    Play("tap SkillPoint0/button\n wait 0.5");
    EXPECT_THAT(TextAt("TextDetail"), HasSubstr("Grass Research starts here"));

    // The counters lead to where points are sold.
    Play("tap ButtonSkillPointGroup\n wait 1");
    EXPECT_TRUE(Dialogs().FindOpen(DATA_RESOURCES::PREFAB::DIALOG_SUPER_SHOP));
}

TEST_F(Laboratory, AResetGivesEveryPointBackAndLeavesNothingToBuyForIt) {
    Open();
    Play("tap SkillPoint1/button\n wait 0.5\n tap ButtonReset\n wait 0.5");
    Look("reset_dialog");
    Play("tap DialogResetSkill/ButtonConfirm\n wait 0.5");
    EXPECT_TRUE(Save().SkillSaveGame.IsEmpty());
    // The reset restores the free points to the net worth kept in the save, whatever had been
    // spent on skills. It costs 400 of the 2500 super cash in this save.
    EXPECT_EQ(Save().SkillPointGrass, Save().SkillPointGrassNetworth);
    EXPECT_EQ(Save().SuperCash, 2500 - 400);
    // Exactly 1, so the 4 % of the all-mines skill has gone together with the rest.
    EXPECT_EQ(SkillIncome(), 1);
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Skill Tree have been reset!"));

    // The open panel shows the locked node, which has nothing to sell until its parent is bought.
    EXPECT_FALSE(Lab().SkillPointDetail->ButtonUpgrade->GetNode().IsActive());
    // The button is hidden, so UpgradeSkill is called directly: the method has to refuse by
    // itself, without taking points or writing a level.
    const int points = Save().SkillPointGrass;
    Lab().UpgradeSkill();
    EXPECT_EQ(Save().SkillPointGrass, points);
    EXPECT_FALSE(Save().SkillSaveGame.Contains(1));
}

TEST_F(Laboratory, AResetThatCannotBePaidKeepsTheTree) {
    // One short of the 400 that a reset costs. Confirming must lead to the offer of the shop and
    // leave both the levels and the super cash alone.
    Open("_middle.play", "set-state /SuperCash 399");
    Play("tap ButtonReset\n wait 0.5\n tap DialogResetSkill/ButtonConfirm\n wait 0.5");
    Play("expect ButtonGoToShop");
    EXPECT_EQ(Save().SkillSaveGame.Get(1), 2);
    EXPECT_EQ(Save().SuperCash, 399);
}

TEST_F(Laboratory, DoubleTapsAndTheWheelZoomTheTree) {
    Open();
    // The first double tap brings the tree to scale 1, the next one to 2.5. The longer wait
    // between them keeps the two pairs of taps apart.
    Play("tap 1000 1500\n tap 1000 1500\n wait 0.6");
    EXPECT_EQ(Lab().SPMap->Scale().x, 1);
    Play("wait 1\n tap 1000 1500\n tap 1000 1500\n wait 0.6");
    EXPECT_EQ(Lab().SPMap->Scale().x, 2.5F);
    // Each notch takes off 0.2, so three lead from 2.5 to 1.9. The twenty that follow would go far
    // below 1, where the scale stops.
    Play("wheel 540 1200 -3");
    EXPECT_FLOAT_EQ(Lab().SPMap->Scale().x, 1.9F);
    Play("wheel 540 1200 -20");
    EXPECT_EQ(Lab().SPMap->Scale().x, 1);
    Look("zoomed");
}

class LaboratoryOnEachPhone : public Laboratory, public testing::WithParamInterface<float> {
protected:
    // Passes its own screen size, so the options from the environment are not used; only the
    // height differs between the runs.
    LaboratoryOnEachPhone() : Laboratory({.size = {1080, GetParam()}}) {}
};

TEST_P(LaboratoryOnEachPhone, TheChosenSkillStaysInSightAboveTheDetailPanel) {
    Open();
    // The lowest skill of the tree, which the panel would cover.
    int lowest = 0;
    for (const auto& [id, node] : Lab().SkillPoints) {
        // Ids from 100 upwards belong to the other trees. World y grows upwards, so the smallest
        // min.y is the lowest node; the search starts from the root, number 0.
        if (id < 100 && node->GetNode().WorldRect().min.y < Skill(lowest).GetNode().WorldRect().min.y) lowest = id;
    }
    // Measured before the panel opens, as the full area that the tree must get back at the end.
    const Rect box = Lab().scrollRect->GetNode().WorldRect();
    Play(fmt::format("reveal SkillPoint{0}/button\n wait 0.5\n tap SkillPoint{0}/button\n wait 0.6", lowest));
    const Rect panel = Lab().SkillPointDetail->RectTransform->WorldRect();
    const Rect chosen = Skill(lowest).GetNode().WorldRect();
    // The skill must clear the top of the panel and still end below the top of the original scroll
    // area, so moving it too far up fails as well.
    EXPECT_GE(chosen.min.y, panel.max.y);
    EXPECT_LE(chosen.max.y, box.max.y);

    // Once the panel is down the tree has the whole screen again.
    Play("tap 700 220\n wait 0.6");
    EXPECT_FALSE(Lab().SkillPointDetail->RectTransform->IsActiveSelf());
    EXPECT_EQ(Lab().scrollRect->GetNode().WorldRect(), box);
}

INSTANTIATE_TEST_SUITE_P(Phones, LaboratoryOnEachPhone, testing::Values(1920.0F, 2340.0F));

}  // namespace
}  // namespace vosk

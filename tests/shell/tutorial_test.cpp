/*
 * Checks the arrows and the spotlight that lead a new player, on a mine that is already well
 * built. A step is created with a type, a target node, a flag that tells a control from a thing in
 * the world, and a distance for its arrow; two more arguments ask for a spotlight. The type is the
 * key by which a step is found and removed. Steps share one spotlight, and while it is lit other
 * steps can be neither added nor cleared. Most checks follow a short wait, because arrows are
 * brought up to date as frames run.
 */
#include <gtest/gtest.h>

#include "data/constants/const.h"
#include "engine/render/graphic.h"
#include "engine/ui/canvas.h"
#include "engine/world/sorting_group.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/elevator/elevator_worker_controller.h"
#include "mine/mine_controller.h"
#include "mine_dialogs/boosts/dialog_shop.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_arrow_controller.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Tutorial : public GameTest {
protected:
    // A mine whose HUD is all there, as if it were the player's only one.
    void SetUp() override {
        Play("include _middle.play\n start\n wait 3");
        // The spotlight is lit only in the first mine, so without this line the spotlight tests
        // would find it dark.
        Save().CurrentMineUnlocked = 0;
    }

    static TutorialController& Steps() { return *Game().TutorialController; }
    static bool Lit() { return Steps().SpotlightController->isShowing; }
    static Node& Shop() { return Game().MineController->ButtonShop->GetNode(); }
    static Node& Mine() { return Game().MineController->ButtonMine->GetNode(); }
    static std::vector<TutorialArrowController*> Arrows() {
        return Game().GetNode().GetAllInChildren<TutorialArrowController>();
    }
};

TEST_F(Tutorial, OneArrowShowsAtATimeTheNewestFirst) {
    Steps().CreateTutorial(TutorialType::ButtonShop, Shop(), true, 1);
    Steps().CreateTutorial(TutorialType::ButtonBoost, Mine(), true, 1);
    Play("wait 0.1");
    const auto shown = [] {
        std::vector<const Node*> targets;
        for (const TutorialArrowController* arrow : Arrows()) {
            // Asks for the state including parents and returns the targets, so a test can tell
            // which step is showing and not merely how many.
            if (arrow->GetNode().IsActive()) targets.push_back(arrow->Target());
        }
        return targets;
    };
    EXPECT_EQ(shown(), std::vector<const Node*>{&Mine()});
    Steps().RemoveTutorial(TutorialType::ButtonBoost);
    Play("wait 0.1");
    // The older arrow comes back once the newer is removed, so it had only been hidden and not
    // destroyed.
    EXPECT_EQ(shown(), std::vector<const Node*>{&Shop()});
}

TEST_F(Tutorial, AStepShowsOnceAndASpotlightHoldsOffEveryOtherStep) {
    Steps().CreateTutorial(TutorialType::ButtonShop, Shop(), true, 1);
    // The same type again, with another target and distance. The call must be ignored, so the one
    // arrow still stands 1 x PIXEL_PER_UNIT above the shop button and not 2 above the mine button.
    Steps().CreateTutorial(TutorialType::ButtonShop, Mine(), true, 2);
    Play("wait 0.1");
    ASSERT_EQ(Arrows().size(), 1U);
    // A UI arrow stands its distance in hundreds of pixels above the control.
    EXPECT_NEAR(Arrows()[0]->GetNode().Position().y - Shop().Position().y, CONST::PIXEL_PER_UNIT, 1);

    Steps().CreateTutorial(TutorialType::DialogLevelUp, Mine(), true, 1, true, 1.3F);
    ASSERT_TRUE(Lit());
    Steps().CreateTutorial(TutorialType::ButtonBoost, Mine(), true, 1);
    // Has no effect while the spotlight is lit: the shop step survives it. The same call further
    // down, after the light is out, clears everything.
    Steps().RemoveAllTutorial();
    EXPECT_FALSE(Steps().IsShown(TutorialType::ButtonBoost));
    EXPECT_TRUE(Steps().IsShown(TutorialType::ButtonShop));

    // Only the lit control takes taps.
    EXPECT_NE(ErrorOf("tap ButtonShop"), "");
    Play("tap ButtonMine");

    Steps().RemoveTutorial(TutorialType::DialogLevelUp, true);
    EXPECT_FALSE(Lit());
    Steps().RemoveAllTutorial();
    Play("wait 0.1");
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(Tutorial, ASpotlightKeptByItsStepsRemovalCanStillBeTakenDown) {
    Steps().CreateTutorial(TutorialType::CloseDialogHireManager, Shop(), true, 0.75F, true, 1);
    ASSERT_TRUE(Lit());
    // With false the step ends but the light stays, ready for a following step.
    Steps().RemoveTutorial(TutorialType::CloseDialogHireManager, false);
    EXPECT_TRUE(Lit());
    EXPECT_FALSE(Steps().IsShown(TutorialType::CloseDialogHireManager));
    // The step cannot be shown again while the spotlight is up, so its removal must end it.
    Steps().RemoveTutorial(TutorialType::CloseDialogHireManager, true);
    EXPECT_FALSE(Lit());
    // ButtonMine was not the lit control, so this tap works only if the spotlight has given the
    // screen back.
    Play("wait 1\n tap ButtonMine");
}

TEST_F(Tutorial, OnlyTheFirstMineIsSpotlitAndAWorldTargetOnlyWhileNoDialogIsOpen) {
    Dialogs().DialogShop().OnShow();
    Play("wait 0.5");
    // The false marks a target in the world, which an open dialog would cover. The step is still
    // created, only without its light.
    Steps().CreateTutorial(TutorialType::WorkerElevator, Game().MineController->GetNode(), false, 1, true, 1.5F);
    EXPECT_FALSE(Lit());
    EXPECT_TRUE(Steps().IsShown(TutorialType::WorkerElevator));

    // From here the player is past the first mine. The target is now a control, so the missing
    // light is due to the mine alone.
    Save().CurrentMineUnlocked = 1;
    Steps().CreateTutorial(TutorialType::DialogLevelUp, Shop(), true, 1, true, 1.3F);
    EXPECT_FALSE(Lit());
    EXPECT_TRUE(Steps().IsShown(TutorialType::DialogLevelUp));
}

TEST_F(Tutorial, ASpotlightWhoseControlGoesAwayLetsGo) {
    Dialogs().DialogShop().OnShow();
    Play("wait 0.5");
    Steps().CreateTutorial(TutorialType::CloseShopDialog,
                           Dialogs().DialogShop().BackgroundDialog()->ButtonClose->GetNode(), true, 0.75F, true, 1);
    ASSERT_TRUE(Lit());
    // Closing the dialog takes the lit button away without any call to RemoveTutorial. If the
    // light stayed, no control could be tapped any more.
    Dialogs().HideAllDialog();
    Play("wait 0.1");
    EXPECT_FALSE(Lit());
    Play("wait 1\n tap ButtonMine");
}

/// Where a picture of the world comes in the drawing: by its outermost sorting group, or else by itself.
int DrawnOrder(const Graphic& graphic) {
    int order = graphic.SortingOrder();
    for (const Node* node = &graphic.GetNode(); node; node = node->Parent()) {
        // Each group found on the way up replaces the value before it, so the outermost wins: a
        // picture of order 7 in a group of 3 inside a group of 50 counts as 50.
        if (const auto* group = node->Get<SortingGroup>()) order = group->SortingOrder();
    }
    return order;
}

TEST_F(Tutorial, AWorldArrowIsDrawnOverEverythingInTheMine) {
    Node& cage = Game().MineController->ElevatorController->ElevatorWorkerController->GetNode();
    Steps().CreateTutorial(TutorialType::WorkerElevator, cage, false, 1.7F);
    Play("wait 0.1");
    ASSERT_EQ(Arrows().size(), 1U);
    const int arrow = DrawnOrder(*Arrows()[0]->Body->GetInChildren<Graphic>());

    const Node* scene = &Game().MineController->GetNode();
    while (scene->Parent()) scene = scene->Parent();
    const Graphic* top = nullptr;
    for (const Graphic* picture : scene->GetAllInChildren<Graphic>()) {
        // Pictures under a canvas belong to the interface and are left out, as only the world's
        // drawing order is compared.
        if (picture->GetNode().GetInParents<Canvas>()) continue;
        if (!top || DrawnOrder(*picture) > DrawnOrder(*top)) top = picture;
    }
    ASSERT_TRUE(top);
    // Strictly less, since at an equal order the arrow would not be sure to come out on top. The
    // name tells which picture got in its way.
    EXPECT_LT(DrawnOrder(*top), arrow) << top->GetNode().Name();
}

TEST_F(Tutorial, AWorldArrowShowsOnlyWhileItsTargetDoes) {
    Node& cage = Game().MineController->ElevatorController->ElevatorWorkerController->GetNode();
    Steps().CreateTutorial(TutorialType::WorkerElevator, cage, false, 1.7F);
    Play("wait 0.1");
    ASSERT_EQ(Arrows().size(), 1U);
    EXPECT_TRUE(Arrows()[0]->Body->IsActive());
    cage.SetActive(false);
    Play("wait 0.1");
    // Only the body is hidden: the arrow itself remains in the list, ready to show again with its
    // target.
    EXPECT_FALSE(Arrows()[0]->Body->IsActive());
    cage.SetActive(true);
}

}  // namespace
}  // namespace vosk

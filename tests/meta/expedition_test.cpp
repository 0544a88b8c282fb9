/*
 * Plays the expedition screens with taps and waits and checks the controller, the save and the
 * nodes on screen. One test follows a single expedition from the choice through a boost and a
 * restart to its reward, and another watches the scenery start, stop and resume. The gallery steps
 * through the states in order, each step building on the screen that the last one left.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/ui/image.h"
#include "meta/expedition/background_expedition.h"
#include "meta/expedition/dialog_exp_info.h"
#include "meta/expedition/dialog_expedition_boost.h"
#include "meta/expedition/expedition.h"
#include "meta/expedition/expedition_controller.h"
#include "meta/expedition/expedition_detail.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class ExpeditionScreen : public GameTest {
protected:
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static ExpeditionController& Controller() { return *Game().ExpeditionController; }

    // There is no pause in here, so callers wait until the screen has settled. The overflow check
    // runs even when VOSK_SHOTS is not set and no picture is drawn.
    void Look(const std::string& name) {
        Play("expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS"))
            Play(fmt::format("shot {}/expedition_{}.png", folder, name));
    }
};

TEST_F(ExpeditionScreen, FromTheChoiceToTheRewardAcrossARestart) {
    Dialogs().Expedition().OnShow();
    Play("wait 1\n expect-no CurrentExpedition\n tap ButtonSelectExpedition\n wait 1");
    // This is the record that becomes the current expedition, so the StartTime read through it
    // later is the one that the start and the boost have written.
    const auto chosen = Save().ExpeditionChooseList.front();
    Play("tap ExpeditionComponent/ButtonStart\n wait 1");
    EXPECT_EQ(Controller().ExpeditionState, ExpeditionState::InProgress);
    EXPECT_EQ(Save().CurrentExpedition, chosen);
    EXPECT_FALSE(Dialogs().ExpeditionDetail().isShowing());
    Play("expect CurrentExpedition/ButtonBoost\n expect-event analytics expedition_start");

    // The boost waits four hours after the start.
    Play("tap CurrentExpedition/ButtonBoost\n wait 0.5\n expect NextBoost\n expect-no ButtonCollect");
    // Read before the boost is collected, because collecting it changes this very field.
    const Ticks started = chosen->StartTime;
    Play("clock 14401\n wait 0.2\n expect-no NextBoost\n tap ButtonCollect\n wait 0.5");
    // A boost moves the start back, so the time that counts as elapsed grows at once by the same
    // amount.
    EXPECT_EQ(chosen->StartTime, started - MISC_PARAMS::EXPEDITION_BOOST_NORMAL);
    EXPECT_FALSE(Dialogs().DialogExpeditionBoost().isShowing());

    // Saved, closed, and back once it has ended.
    const double superCash = Save().SuperCash;
    // A copy, so that the comparison at the end is with the counts from before the restart and the
    // reward.
    const auto inventory = Save().Inventory;
    // The clock passes the whole duration while the game is stopped, so the start has to find the
    // expedition ended from the save alone.
    Play(fmt::format("wait 11\n stop\n clock {}\n start\n wait 1", chosen->Duration));
    EXPECT_EQ(Controller().ExpeditionState, ExpeditionState::Completed);
    EXPECT_THAT(Save().ExpeditionChooseList, testing::Contains(Save().CurrentExpedition)) << "one record again";
    Dialogs().Expedition().OnShow();
    Play("wait 1\n expect CurrentExpedition/ButtonComplete\n expect-no CurrentExpedition/ButtonBoost");
    // Copied before the tap, since completing removes the current expedition from the save.
    const auto rewards = Save().CurrentExpedition->ItemID;
    Play(
        "tap CurrentExpedition/ButtonComplete\n wait 0.5\n expect-no CurrentExpedition\n expect "
        "ButtonSelectExpedition");
    for (const int id : rewards) {
        // The amount of super cash is drawn from a range, so only a rise can be expected; an item
        // comes exactly once.
        if (id == ItemsEntity::SuperCashID) {
            EXPECT_GT(Save().SuperCash, superCash);
        } else {
            EXPECT_EQ(Save().Inventory.Get(id), inventory.Get(id) + 1) << "item " << id;
        }
    }
    EXPECT_FALSE(Controller().ExpeditionRefreshAvailable());
}

TEST_F(ExpeditionScreen, TheRoadMovesOnlyWhileAnExpeditionRunsAndResumesWhereItStopped) {
    Dialogs().Expedition().OnShow();
    Play("wait 1");
    BackgroundExpedition& scenery = *Dialogs().Expedition().BackgroundExpedition;
    // Gathers the strips' positions in a fixed order, so two calls can be compared as a whole;
    // index 0 is road1, which the distance check below uses.
    const auto places = [&scenery] {
        std::vector<Vec2> at;
        for (Image* image : {scenery.road1, scenery.road2, scenery.roadLeft1, scenery.treeRight1,
                             scenery.sceneTreeLeft1, scenery.sceneTreeLeft2, scenery.sceneTreeRight2}) {
            at.push_back(image->GetNode().AnchoredPosition());
        }
        return at;
    };
    const auto still = places();
    // The cloud is kept out of places(), because it moves even when the strips must not.
    const Vec2 cloud = scenery.cloud1->GetNode().Position();
    Play("wait 2");
    EXPECT_EQ(places(), still) << "no expedition yet";
    EXPECT_NE(scenery.cloud1->GetNode().Position(), cloud) << "the clouds always drift";

    Controller().StartExpedition(Save().ExpeditionChooseList.front());
    Play("wait 1.5");
    // A strip moves a unit every 0.015 s, whatever its height.
    const float road = scenery.road1->GetNode().AnchoredPosition().y;
    // 1.5 s at 0.015 s a unit make 100 units. The tolerance of 5 units is worth 0.075 s, to allow
    // for whole frames.
    EXPECT_NEAR(road - still[0].y, 1.5F / BackgroundExpedition::SecondsPerUnit, 5);

    // Stopped while the far trees wait for their turn, nothing moves, then all go on from there.
    scenery.StopMoving();
    const auto stopped = places();
    // Long enough that a wait still counting during the stop could run out and give itself away by
    // a moved strip.
    Play("wait 20");
    EXPECT_EQ(places(), stopped);
    scenery.StartMoving();
    Play("wait 0.5");
    // `road` was taken just before the stop, so the 20 s at rest must add nothing: 0.5 s at 0.015
    // s a unit are about 33 units.
    EXPECT_NEAR(scenery.road1->GetNode().AnchoredPosition().y - road, 0.5F / BackgroundExpedition::SecondsPerUnit, 5);
}

TEST_F(ExpeditionScreen, Gallery) {
    // Puts a Legendary offer in the picture whatever was drawn. Place 1 exists, as a fresh game
    // has at least three offers.
    Save().ExpeditionChooseList[1] = ExpeditionController::CreateExpedition(ExpeditionRarity::Legendary);
    Dialogs().Expedition().OnShow();
    Play("wait 1");
    Look("idle");
    Play("tap ButtonSelectExpedition\n wait 1");
    Look("offers");
    Play("tap ButtonRefresh\n wait 1");
    Look("reroll");
    // The reroll asks for a purchase first. Its dialog is closed without buying, so the offers
    // beneath can be tapped again.
    Play("tap DialogConfirmPurchase/ButtonClose\n wait 0.5");
    Play("tap ExpeditionComponent/ButtonStart\n wait 3");
    Look("running");
    Play("tap CurrentExpedition/ButtonBoost\n wait 1");
    Look("boost_waiting");
    // One second past the four-hour wait, which brings the button to collect the boost.
    Play("clock 14401\n wait 1");
    Look("boost");
    Play("tap ButtonCollect\n wait 0.5");
    Look("boosted");
    // More than two days, to pass the end of the first offer whatever duration it drew.
    Play("clock 200000\n wait 1");
    Look("completed");
    Dialogs().DialogExpInfo().OnShow();
    Play("wait 1");
    Look("info");
}

}  // namespace
}  // namespace vosk

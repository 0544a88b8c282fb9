/*
 * Plays the workshop: its first showing, the state of a worker card, a walk through its pages, and
 * the fit of the board on two phone heights. The tests set up the save, call OnShow and then
 * compare cards, texts and rectangles with the save or with the data tables. Cards are looked up
 * by node name, "Card" followed by a number.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "data/constants/iap_package_id.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/workshop/dialog_ws_info.h"
#include "meta/workshop/work_shop.h"
#include "meta/workshop/worker_card.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/ui/frame.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class Workshop : public GameTest {
protected:
    // Only starts the game. Each test shows the workshop itself, so that it can change the save
    // beforehand.
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    void Look(const std::string& name) {
        Play("wait 1\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/workshop_{}.png", folder, name));
    }
};

TEST_F(Workshop, ItsFirstShowingUnlocksItAndOpensTheTwoChestSales) {
    // Puts the save back to a workshop never seen: not unlocked, and with no sale begun.
    Save().UnlockedWorkshop = false;
    Save().IAPPackageOfferStartTime.Clear();
    // Taken before the showing, so the starts may lie a little later; the comparisons below allow
    // one second either way.
    const Ticks now = Now();
    Dialogs().WorkShop().OnShow();
    Play("wait 0.5");
    EXPECT_TRUE(Save().UnlockedWorkshop);
    const auto& starts = Save().IAPPackageOfferStartTime;
    EXPECT_NEAR(starts.Get(IAP_PACKAGE_ID::EPIC_CHEST), now, TicksPerSecond);
    // The second sale is entered at once but begins 48 hours after the first.
    EXPECT_NEAR(starts.Get(IAP_PACKAGE_ID::LEGEND_CHEST), now + 48 * TicksPerHour, TicksPerSecond);
}

TEST_F(Workshop, ACardShowsItsPartsTowardsTheNextLevelOrThatItIsFull) {
    // The parts are listed under the level they lead to, so a card at level 2 is measured against
    // the entry of level 3.
    const int need = Data().CollectibleLevelsDictionary.At(1).At(3).PartsRequired;
    const int most = Data().CollectiblesDictionary.At(1).MaxLevel;
    // One part short of the next level shows the count and a bar that is almost full. At the
    // highest level there is nothing left to collect, so 0 parts must give MAX and a full bar
    // instead of an empty one.
    const struct {
        int level, parts;
        std::string text;
        float fill;
    } cases[] = {
        {2, need - 1, fmt::format("{} / {}", need - 1, need), static_cast<float>(need - 1) / static_cast<float>(need)},
        {most, 0, "MAX", 1},
    };
    Dialogs().WorkShop().OnShow();
    Play("wait 0.5");
    for (const auto& c : cases) {
        // Written straight into the save, so UpdateData has to be called before the card shows the
        // new level and parts.
        Save().CollectibleSavegames.At(1) = {1, c.level, c.parts};
        Dialogs().WorkShop().UpdateData();
        const WorkerCard& card = At<WorkerCard>("Card1");
        EXPECT_EQ(card.textCard->GetText(), c.text);
        EXPECT_FLOAT_EQ(card.progress->FillAmount(), c.fill);
        EXPECT_EQ(card.textLevel->GetText(), "Level " + std::to_string(c.level));
    }
    // Level 0 stands for a worker not yet owned: the lock replaces the level text.
    Save().CollectibleSavegames.At(1) = {1, 0, 0};
    Dialogs().WorkShop().UpdateData();
    EXPECT_TRUE(At<WorkerCard>("Card1").goLock->IsActiveSelf());
    EXPECT_FALSE(At<WorkerCard>("Card1").textLevel->GetNode().IsActiveSelf());
}

// Walks through the pages in one sitting, each step relying on where the last one ended. Every
// Look also checks for overflowing text, so the walk is of use without any pictures.
TEST_F(Workshop, Gallery) {
    Dialogs().WorkShop().OnShow();
    Look("board");
    Play("tap Card1/button");
    Look("detail");
    EXPECT_EQ(TextAt("WorkerDetail/textLevel"), "Level 1");
    Play("tap Card3/button");
    Look("locked");
    Play("expect-no WorkerDetail/textLevel\n expect WorkerDetail/LockCover/\"Locked\"");
    // A tap at the left edge puts the detail panel away before the next page is opened.
    Play("tap 30 1000\n wait 0.5\n expect-no WorkerDetail/buttonActive\n tap buttonNext\n wait 0.5");
    Look("elevator");
    Play("tap buttonNext\n wait 0.5\n tap Card19/button");
    Look("warehouse_legendary");
    Dialogs().DialogWSInfo().OnShow();
    Look("info");
    Play("tap DialogWSInfo/ButtonClose\n wait 0.5\n tap 540 600\n wait 0.5\n tap BuyChest\n wait 1");
    Look("buy_chests");
}

class WorkshopOnEachPhone : public GameTest, public testing::WithParamInterface<float> {
protected:
    // Built on GameTest directly to choose the screen size, so the SetUp of Workshop does not run
    // and the test has to start the save itself.
    WorkshopOnEachPhone() : GameTest({.size = {1080, GetParam()}}) {}

    /// The lowest edge of the board's cards and their bars, from the foot of the screen.
    float BoardFoot() {
        // Starts from the top of the screen, which any card in sight will lower, and keeps the
        // smallest lower edge.
        float foot = GetParam();
        for (int id = 0; id < CollectiblesEntity::CardsPerArea; ++id)
            foot = std::min(foot, NodeAt("Card" + std::to_string(id)).WorldRect().min.y);
        return foot;
    }
};

TEST_P(WorkshopOnEachPhone, TheBoardFillsTheScreenAndShrinksAboveTheDetailPanel) {
    Play("include _middle.play\n start\n wait 1");
    Dialogs().WorkShop().OnShow();
    Play("wait 1");
    const float buttons = NodeAt("BuyChest").WorldRect().max.y;
    EXPECT_GT(BoardFoot(), buttons);
    // Together with the check above this holds the gap between 0 and 200 units: the board may
    // neither cover the buttons nor stop far above them.
    EXPECT_LT(BoardFoot() - buttons, 200) << "the board leaves the foot of the screen empty";

    // The last card, then one of the first row: whichever is chosen, every card stays in sight above the panel.
    for (int chosen : {CollectiblesEntity::CardsPerArea - 1, 0}) {
        // The second card is tapped while the panel is still up, so choosing another worker on the
        // shrunken board is covered too.
        Play(fmt::format("tap Card{}/button\n wait 0.5", chosen));
        const float panel = NodeAt("WorkerDetail").WorldRect().max.y;
        EXPECT_GE(BoardFoot(), panel);
        for (int id = 0; id < CollectiblesEntity::CardsPerArea; ++id) {
            const Rect card = NodeAt("Card" + std::to_string(id)).WorldRect();
            // The bar at the head of the screen takes ScreenBarHeight from the top, and no card
            // may reach into it.
            EXPECT_LE(card.max.y, GetParam() - ui::ScreenBarHeight) << "card " << id;
            EXPECT_GE(card.min.x, 0) << "card " << id;
            EXPECT_LE(card.max.x, 1080) << "card " << id;
        }
    }
    Play("tap 30 1000\n wait 0.5");
    EXPECT_LT(BoardFoot() - buttons, 200) << "the board grows back once the panel is down";
}

INSTANTIATE_TEST_SUITE_P(Phones, WorkshopOnEachPhone, testing::Values(1920.0F, 2340.0F));

}  // namespace
}  // namespace vosk

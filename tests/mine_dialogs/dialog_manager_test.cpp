#include <gmock/gmock.h>

#include <cmath>

#include "data/constants/const.h"
#include "data/constants/misc_params.h"
#include "data/text/number_formatter.h"
#include "engine/core/preferences.h"
#include "engine/ui/scroll_view.h"
#include "mine/managers/base_manager_controller.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/managers/dialog_manager_sell.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

/// The first mine with three shafts and no manager yet, in a game of two mines, where the tutorial says nothing.
class ManagerDialog : public GameTest {
protected:
    void SetUp() override { Begin(false); }

    void Begin(bool onlyMine) {
        Play(
            "include _veteran.play\n"
            "set-state /Cash 1000000000\n"
            "set-state /Mines/0 {\"ContinentIndex\":0,\"MineIndex\":0,\"ElevatorLevel\":5,\"GroundLevel\":5,"
            "\"CorridorLevel\":[5,5,5,0]}");
        if (!onlyMine)
            Play("set-state /Mines/- {\"ContinentIndex\":0,\"MineIndex\":1}\n set-state /CurrentMineUnlocked 1");
        // In the first mine, more cash would bring the pointer at the next shaft, which holds off the dialog's.
        if (onlyMine) Play("set-state /Cash 150");
        Play("start\n wait 1");
    }

    static MineSavegame& Mine() { return Data().CurrentMineSavegame(); }

    DialogManager& Open(int tier = 1) {
        DialogManager& dialog = Dialogs().DialogManagerCorridor();
        dialog.CurrentCorridorTier = tier;
        dialog.OnShow();
        Play("wait 0.5");
        return dialog;
    }

    void Hire(int times = 1) {
        for (int i = 0; i < times; ++i) Play("tap DialogManagerCorridor/ButtonHireManager");
    }

    static int CardsIn(const Node& list) {
        int shown = 0;
        for (const auto& child : list.Children()) shown += child->Get<DialogManagerItem>() && child->IsActiveSelf();
        return shown;
    }
};

TEST_F(ManagerDialog, AHireSitsDownInAnEmptySeatAndLaterOnesWaitInTheList) {
    DialogManager& dialog = Open();
    Hire();
    EXPECT_EQ(Save().Cash, 1000000000 - 50);
    ASSERT_EQ(Mine().CorridorManagerDictionary.Count(), 1);
    EXPECT_EQ(Mine().GetCorridorSavegame(1)->ManagerName, "Mine Shaft Manager #1");
    EXPECT_EQ(Mine().GetCorridorSavegame(1)->ManagerID, 21);
    EXPECT_EQ(dialog.AssignManager->GetInChildren<DialogManagerItem>()->ManagerSavegame, Mine().GetCorridorSavegame(1));

    Hire(2);
    EXPECT_EQ(Save().Cash, 1000000000 - 50 - 200 - 400);
    EXPECT_EQ(Mine().CorridorManagerOrder, 3);
    EXPECT_EQ(CardsIn(*dialog.ScrollViewContent), 2);
    EXPECT_EQ(Mine().GetCorridorSavegame(1)->BuyOrder, 0);
    Play("expect-event analytics hire_manager\n expect-event analytics Corridor");

    Save().Cash = 10;
    Hire();
    EXPECT_EQ(Mine().CorridorManagerOrder, 3);
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Not Enough"));
}

TEST_F(ManagerDialog, AManagerWhoSitsAtAnotherShaftIsNotListed) {
    Open(1);
    Hire(2);  // The first sits at shaft 1; the second waits.
    Play("tap DialogManagerCorridor/ButtonClose\n wait 0.5");
    DialogManager& dialog = Open(2);
    EXPECT_EQ(dialog.AssignManager->GetInChildren<DialogManagerItem>(), nullptr);
    EXPECT_EQ(CardsIn(*dialog.ScrollViewContent), 1);

    Play("tap DialogManagerCorridor/ButtonAssign");
    EXPECT_EQ(Mine().GetCorridorSavegame(2)->BuyOrder, 1);
    EXPECT_EQ(CardsIn(*dialog.ScrollViewContent), 0);

    // A second tap gets up again.
    Play("tap DialogManagerCorridor/AssignManager/ButtonAssign");
    EXPECT_EQ(Mine().GetCorridorSavegame(2), nullptr);
}

TEST_F(ManagerDialog, GettingUpEndsAnActiveSkillAndStartsItsCooldown) {
    DialogManager& dialog = Open();
    Hire();
    auto seated = Mine().GetCorridorSavegame(1);
    DialogManagerItem& card = *dialog.AssignManager->GetInChildren<DialogManagerItem>();
    Play("tap DialogManagerCorridor/AssignManager/ButtonSkill\n wait 2");
    ASSERT_EQ(card.EffectState, EffectState::Active);

    Play("tap DialogManagerCorridor/AssignManager/ButtonAssign\n wait 0.1");
    const double elapsed = static_cast<double>(Now() - seated->TimeActiveSkill) / TicksPerSecond;
    EXPECT_NEAR(elapsed, card.ActiveTime(), 1);
    EXPECT_EQ(card.EffectState, EffectState::Cooldown);
}

TEST_F(ManagerDialog, ACardCountsTheSkillDownFromTheSharedStartTime) {
    DialogManager& dialog = Open();
    Hire(2);
    DialogManagerItem& seated = *dialog.AssignManager->GetInChildren<DialogManagerItem>();
    DialogManagerItem& waiting = *dialog.ScrollViewContent->GetInChildren<DialogManagerItem>();
    EXPECT_TRUE(seated.CanStartSkill());
    EXPECT_FALSE(waiting.CanStartSkill());  // Only a seated manager can start a skill.

    const double active = seated.ActiveTime();
    const double cooldown = seated.CooldownTime();
    ASSERT_GT(active, 12);
    // The seat starts the skill, and the card follows.
    Play("tap DialogManagerCorridor/AssignManager/ButtonSkill");
    EXPECT_EQ(seated.EffectState, EffectState::Active);
    EXPECT_FALSE(seated.CanStartSkill());
    Play("wait 10");
    EXPECT_THAT(TextAt("AssignManager/TextEffectTime"),
                HasSubstr(NumberFormatter::FormatTimeString(static_cast<std::int64_t>(active - 11))));

    Play(fmt::format("wait {}", active - 10 + 1));
    EXPECT_EQ(seated.EffectState, EffectState::Cooldown);
    EXPECT_THAT(TextAt("AssignManager/TextEffectTime"), HasSubstr("Ready in"));
    Play(fmt::format("wait {}", cooldown));
    EXPECT_EQ(seated.EffectState, EffectState::Ready);
    EXPECT_EQ(seated.ManagerSavegame->TimeActiveSkill, 0);
    EXPECT_TRUE(seated.CanStartSkill());

    // Reading a start time long past leaves it for the next frame to clear.
    const Ticks old = Now() - static_cast<Ticks>(active + cooldown + 5) * TicksPerSecond;
    seated.ManagerSavegame->TimeActiveSkill = old;
    seated.OnLoadManagerSaveGame();
    EXPECT_EQ(seated.ManagerSavegame->TimeActiveSkill, old);
    EXPECT_EQ(seated.EffectState, EffectState::Ready);
    Play("wait 0.1");
    EXPECT_EQ(seated.ManagerSavegame->TimeActiveSkill, 0);
}

TEST_F(ManagerDialog, ASalePaysOnceForTheManagerOfTheTap) {
    Open();
    Hire(3);
    const auto sold = Mine().CorridorManagerDictionary.Get(1);
    auto& sale = Dialogs().DialogManagerSell();
    Play("tap DialogManagerCorridor/ScrollViewContent/ButtonSell[1]\n wait 0.5");
    ASSERT_TRUE(sale.isShowing());
    EXPECT_EQ(sale.PriceCash, 200);  // Its own buy order's price, not the next hire's.
    const auto normal = sale.ButtonSellNormal->OnClickCallback;
    const auto video = sale.ButtonSellWithAd->OnClickCallback;

    const double before = Save().Cash;
    Play("tap DialogManagerSell/ButtonSellNormal");
    EXPECT_EQ(Save().Cash, before + 100);
    EXPECT_FALSE(Mine().CorridorManagerDictionary.Contains(1));
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Sell Manager For"));

    // A video's reward that comes late, or twice, pays nothing more.
    video();
    normal();
    EXPECT_EQ(Save().Cash, before + 100);
    EXPECT_EQ(Mine().CorridorManagerOrder, 3);
    EXPECT_EQ(Mine().CorridorManagerDictionary.Count(), 2);
    EXPECT_EQ(sold->BuyOrder, 1);
}

TEST_F(ManagerDialog, TheSaleOfAManagerWhoSatDownMeanwhilePaysNothing) {
    DialogManager& dialog = Open();
    Hire(2);
    Play("tap DialogManagerCorridor/ScrollViewContent/ButtonSell\n wait 0.5");
    const auto video = Dialogs().DialogManagerSell().ButtonSellWithAd->OnClickCallback;
    Play("tap DialogManagerSell/ButtonClose\n wait 0.5");
    // The seated one gets up and the other sits down before the video pays.
    Play(
        "tap DialogManagerCorridor/AssignManager/ButtonAssign\n tap "
        "DialogManagerCorridor/ScrollViewContent/ButtonAssign[1]");
    ASSERT_EQ(Mine().GetCorridorSavegame(1)->BuyOrder, 1);
    const double before = Save().Cash;
    video();
    EXPECT_EQ(Save().Cash, before);
    EXPECT_EQ(Mine().CorridorManagerDictionary.Count(), 2);
    EXPECT_EQ(CardsIn(*dialog.ScrollViewContent), 1);
}

TEST_F(ManagerDialog, TheFrameFitsAShortListAndCutsALongOneThroughACard) {
    DialogManager& dialog = Open();
    const Node& frame = *dialog.Panel;
    const float middle = frame.LocalPosition().y;
    const auto listShowsUpTo = [&] { return dialog.ScrollRect->GetNode().Size().y; };
    // The list ends inside a card, well clear of both its edges, so it plainly scrolls.
    const auto cutThroughACard = [&] {
        const float pitch = dialog.ScrollViewContent->Child(0).Size().y + DialogManager::CardSpacing;
        const float shown = std::fmod(listShowsUpTo(), pitch) / pitch;
        return dialog.ScrollRect->MaxOffsetY() > 0 && shown > 0.25F && shown < 0.75F;
    };

    Hire();  // The seat is taken and nobody waits: the list is its note alone.
    const float bare = frame.Size().y;
    EXPECT_TRUE(dialog.EmptyList->IsActiveSelf());
    EXPECT_FLOAT_EQ(listShowsUpTo(), dialog.EmptyList->Size().y);

    Hire();
    EXPECT_FALSE(dialog.EmptyList->IsActiveSelf());
    EXPECT_FLOAT_EQ(listShowsUpTo(), dialog.ScrollViewContent->Child(0).Size().y);
    EXPECT_EQ(dialog.ScrollRect->MaxOffsetY(), 0);

    // The sold card leaves the frame's height at once, not at the end of the frame.
    Play("tap DialogManagerCorridor/ScrollViewContent/ButtonSell\n wait 0.5\n tap DialogManagerSell/ButtonSellNormal");
    EXPECT_FLOAT_EQ(frame.Size().y, bare);
    EXPECT_TRUE(dialog.EmptyList->IsActiveSelf());

    Hire(4);
    EXPECT_FLOAT_EQ(frame.Size().y, DialogManager::Height());
    EXPECT_TRUE(cutThroughACard());
    Hire(5);  // Nine wait: the filter takes its share of the list.
    ASSERT_TRUE(dialog.FilterPanel->IsActiveSelf());
    EXPECT_FLOAT_EQ(frame.Size().y, DialogManager::Height());
    EXPECT_TRUE(cutThroughACard());
    EXPECT_FLOAT_EQ(frame.LocalPosition().y, middle);
}

TEST_F(ManagerDialog, NineFreeManagersBringTheFilter) {
    DialogManager& dialog = Open();
    Hire(9);  // One sits, eight wait.
    EXPECT_FALSE(dialog.FilterPanel->IsActiveSelf());
    EXPECT_EQ(CardsIn(*dialog.ScrollViewContent), 8);

    // The tenth hire cuts upgrade costs, and the filter follows the newest card: four free managers do that.
    Hire();
    ASSERT_TRUE(dialog.FilterPanel->IsActiveSelf());
    EXPECT_EQ(CardsIn(*dialog.ScrollViewContent), 4);
    for (const auto& child : dialog.ScrollViewContent->Children()) {
        const auto* card = child->Get<DialogManagerItem>();
        if (card && child->IsActiveSelf()) {
            EXPECT_EQ(card->ManagerParam->EffectID, ManagerEffect::CorridorUpgradeCostReduction);
        }
    }

    // A tapped filter stays the larger one once its press has sprung back, and wears the only ring.
    const auto other =
        std::ranges::find_if(dialog.ButtonFilter, [](auto* button) { return button->GetNode().Scale().x == 1; });
    ASSERT_NE(other, dialog.ButtonFilter.end());
    const auto index = other - dialog.ButtonFilter.begin();
    Play(fmt::format("tap DialogManagerCorridor/FilterPanel/Button[{}]\n wait 0.5", index));
    for (const auto* button : dialog.ButtonFilter) {
        if (button != *other) {
            EXPECT_GT((*other)->GetNode().Scale().x, button->GetNode().Scale().x);
        }
        const Node* ring = button->GetNode().Find("Chosen");
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->IsActiveSelf(), button == *other);
    }

    // Selling one free manager hides the filter again, at once.
    Play("tap DialogManagerCorridor/ScrollViewContent/ButtonSell\n wait 0.5\n tap DialogManagerSell/ButtonSellNormal");
    EXPECT_FALSE(dialog.FilterPanel->IsActiveSelf());
    EXPECT_EQ(CardsIn(*dialog.ScrollViewContent), 8);
}

class FirstMineManagers : public ManagerDialog {
protected:
    void SetUp() override { Begin(true); }
};

TEST_F(FirstMineManagers, TheTutorialLeadsFromTheSeatToTheHireAndTheCloseButtonAndTheFirstTaskIsRewardedOnce) {
    Prefs().SetInt(CONST::COMPLETED_FIRST_TASK, 0);
    // The seat of the first shaft, then the hire button.
    Play("tap-hint\n wait 0.5\n expect DialogManagerCorridor\n expect TutorialArrowUI\n tap-hint");
    EXPECT_EQ(Mine().CorridorManagerOrder, 1);
    // Only the close button can be tapped now.
    EXPECT_THAT(Play("tap-if DialogManagerCorridor/ButtonHireManager"), HasSubstr(R"("tapped":false)"));
    Play("tap-hint\n wait 1\n expect-no DialogManagerCorridor");

    Play("tap GroundManagerController\n wait 0.5\n tap DialogManagerGround/ButtonHireManager\n wait 1");
    Play("tap DialogManagerGround/ButtonClose\n wait 1\n expect \"You have just been completed the first team\"");
    EXPECT_EQ(Prefs().GetInt(CONST::COMPLETED_FIRST_TASK), 1);
    const double cash = Save().Cash;
    Play("wait 1\n tap collectButton\n wait 2");
    EXPECT_EQ(Save().Cash, cash + MISC_PARAMS::CASH_REWARD_FIRST_TASK);

    // Never again, not even for a first hire elsewhere.
    Mine().GroundManagerOrder = 0;
    Save().Cash = 0;  // Which keeps the hire's pointer away.
    Dialogs().DialogManagerGround().OnShow();
    Play("wait 0.5\n tap DialogManagerGround/ButtonClose\n wait 1");
    Play("expect-no \"You have just been completed the first team\"");
}

}  // namespace
}  // namespace vosk

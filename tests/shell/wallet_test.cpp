/*
 * Checks that cash, super cash, skill points, items and card parts are paid, spent and capped
 * exactly in the save. The tests call the game directly and read the save back, while playtest
 * scripts let time pass and tap dialogs and popups. Balances are either set by the test or left by
 * the opening script.
 */
#include <gmock/gmock.h>

#include <limits>

#include "shell/effects/receive_effect.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class Wallet : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 3"); }

    static int BoostID() {
        return Data().BoostItemDictionary.At(ItemBoostMultiple::x2).At(ItemBoostDuration::Hour).ItemID;
    }
    static int Popups() { return static_cast<int>(Game().EffectLayer->GetAllInChildren<ReceiveEffect>().size()); }
};

TEST_F(Wallet, CashIsPaidToTheLastCoinAndAShortageOnlyToasts) {
    constexpr auto Sand = ContinentType::Sand;
    std::string heard;
    Game().OnGlobalCashChangeCallback.Add(Game(), [&] { heard += "global "; });
    Game().OnMineCashChangeCallback.Add(Game(), [&] { heard += "mine "; });

    Game().AddCash(-5, Sand);
    EXPECT_EQ(Save().SandCash, 15);
    EXPECT_EQ(Save().SandCashNetWorth, 5);
    EXPECT_FALSE(Game().UseCash(15.5, Sand));
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Not Enough Sand Cash"));
    // The two calls together raise each callback once, mine before global although they were
    // registered the other way round.
    EXPECT_EQ(heard, "mine global ");

    EXPECT_TRUE(Game().UseCash(15, Sand));
    EXPECT_EQ(Save().SandCash, 0);
    EXPECT_EQ(Save().SandCashNetWorth, 5);
}

TEST_F(Wallet, SuperCashIsTakenOnlyOnConfirmationAndWhileItIsThere) {
    int bought = 0;
    const auto ask = [&] { Game().UseSuperCash(60, SpendSuperCashType::UnlockMineShaft, [&] { ++bought; }); };
    Save().SuperCash = 130;

    ask();
    Play("wait 0.5\n tap DialogConfirmPurchase/ButtonClose");
    ask();
    Play("wait 0.5\n tap ButtonConfirm");
    EXPECT_EQ(Save().SuperCash, 70);

    ask();
    // The 70 left covered the price when the dialog was asked for, but 59 is one short by the tap,
    // so confirming has to check the balance again.
    Save().SuperCash = 59;
    Play("wait 0.5\n tap ButtonConfirm\n expect ButtonGoToShop");
    EXPECT_EQ(Save().SuperCash, 59);
    EXPECT_EQ(bought, 1);
}

TEST_F(Wallet, SkillPointsStopAtTheLifetimeCap) {
    constexpr auto Grass = ContinentType::Grass;
    Game().AddSkillPoint(3, Grass, false);
    EXPECT_TRUE(Game().UseSkillPoint(2, Grass));
    EXPECT_FALSE(Game().UseSkillPoint(2, Grass));
    // The cap counts points ever gained, so spending makes no new room: with a cap of 100, the 3
    // gained leave room for 97, and the balance ends at 1 + 97 = 98. Added to the total before
    // being cut, this amount would overflow an int.
    Game().AddSkillPoint(std::numeric_limits<int>::max(), Grass, false);
    EXPECT_EQ(Save().SkillPointGrassNetworth, Data().MaxSkillPointGrass);
    EXPECT_EQ(Save().SkillPointGrass, Data().MaxSkillPointGrass - 2);
}

TEST_F(Wallet, ASecondBoostExtendsTheFirstAndTheLastLeavesTheInventory) {
    Save().Inventory.Clear();
    Game().AddItem(BoostID(), false, 2);
    const Ticks start = Now();
    Game().UseItem(BoostID());
    Play("wait 5");
    Game().UseItem(BoostID());
    // Two were granted, so this third use must add no hour. The end is counted from the first
    // start, not from the second use five seconds later.
    Game().UseItem(BoostID());
    EXPECT_EQ(Save().BoostMultipleStartTime.At(2), start);
    EXPECT_EQ(Save().BoostMultipleEndTime.At(2), start + 2 * TicksPerHour);
    EXPECT_TRUE(Save().Inventory.IsEmpty());
}

TEST_F(Wallet, AMultiItemGrantPaysAtOnceAndShowsOnePopupAfterAnother) {
    Save().Inventory.Clear();
    Save().SuperCash = 0;
    const int points = Data().SkillPointItemDictionary.At(ContinentType::Sand).ItemID;
    const int chest = Data().ChestItemDictionary.At(ChestType::Rare).ItemID;
    // Run before and after the popups, to catch a popup that pays its item again.
    const auto expectGrantedOnce = [] {
        EXPECT_EQ(Save().SuperCash, 300);
        EXPECT_EQ(Save().Inventory.Get(BoostID()), 2);
        EXPECT_EQ(Save().SkillPointSand, 4);
        EXPECT_EQ(Save().ChestSavegames.Get(ChestType::Rare), 3);
    };

    Game().AddMultiItem({{BoostID(), 2}, {points, 4}, {chest, 3}}, 300);
    expectGrantedOnce();
    // The super cash shows first though it is the last argument, then the items in list order.
    for (const char* shown : {"> 300", "2x ", "> 4", "Rare Chest"}) {
        EXPECT_EQ(Popups(), 1);
        EXPECT_THAT(TextAt("ReceiveEffect/Value"), HasSubstr(shown));
        Play("wait 2.6");
    }
    EXPECT_EQ(Popups(), 0);
    expectGrantedOnce();
}

TEST_F(Wallet, CardPartsCountOnceAcrossLevelsAndStopAtTheTop) {
    constexpr int Id = 1;
    const auto& levels = Data().CollectibleLevelsDictionary.At(Id);
    CollectibleSavegame& card = Save().CollectibleSavegames.At(Id);
    card = {Id, 1, 1};
    // If level 2 took 2 parts and level 3 took 4, the card's 1 + 6 parts would pay for both and
    // leave 1.
    Game().AddCollectibleParts(Id, levels.At(2).PartsRequired + levels.At(3).PartsRequired);
    EXPECT_EQ(std::pair(card.Level, card.Parts), std::pair(3, 1));
    Game().AddCollectibleParts(Id, std::numeric_limits<int>::max());
    EXPECT_EQ(std::pair(card.Level, card.Parts), std::pair(Data().CollectiblesDictionary.At(Id).MaxLevel, 0));
}

TEST_F(Wallet, TheCollectFormWaitsForItsTapAndPaysOnce) {
    constexpr double Reward = 1e12;
    int closed = 0;
    Game().CreateReceiveEffect(
        "Gift", {.ItemType = ItemType::AddCashAmount, .InstantCashAmount = Reward}, [&] { ++closed; }, false);
    Play("wait 10");
    EXPECT_LT(Save().Cash, Reward);
    // The second tap comes too soon after collecting and must leave the popup up; the same tap 0.4
    // s later closes it.
    Play("tap collectButton\n tap 540 100\n wait 0.1");
    EXPECT_EQ(Popups(), 1);
    Play("wait 0.3\n tap 540 100\n wait 0.3");
    EXPECT_EQ(std::pair(Popups(), closed), std::pair(0, 1));
    // The tolerance of 1% leaves room for other cash in the save, while a second payment would
    // miss by 1e12.
    EXPECT_NEAR(Save().Cash, Reward, Reward / 100);

    // The coins fly on without their popup.
    EXPECT_GT(Game().FlightLayer->ChildCount(), 0);
    Play("wait 3");
    EXPECT_EQ(Game().FlightLayer->ChildCount(), 0);
}

}  // namespace
}  // namespace vosk

/*
 * Checks the skill shop's offers: their prices, their locks, the cap on points and what a purchase
 * does to the save. A test calls Open, which sets up the save, starts the game and shows the
 * dialog. Offers are then read through Offer and bought by tapping them by index in a script, so
 * the sound or popup that follows is tested too. A super cash purchase has one step more than a
 * cash one, a tap on ButtonConfirm.
 */
#include "meta/skill_shop/dialog_skill_shop.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "meta/skill_shop/dialog_skill_shop_item.h"
#include "shell/effects/receive_effect.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class SkillShop : public GameTest {
protected:
    // The lines in `before` run ahead of `start`, so the state they set is in place when the game
    // starts and the shop first works out its offers.
    void Open(std::string_view before = "") {
        Play(fmt::format("include _early.play\n {}\n start\n wait 1", before));
        Dialogs().DialogSkillShop().OnShow();
        Play("wait 1");
    }

    // The overflow check runs on each call, the picture only when VOSK_SHOTS names a folder:
    // "near_cap" then becomes skill_shop_near_cap.png there.
    void Look(const std::string& name) {
        Play("wait 0.6\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS"))
            Play(fmt::format("shot {}/skill_shop_{}.png", folder, name));
    }

    /// In the order shown: for cash Grass, Sand and Sakura by one and then by ten, and the same for super cash.
    static DialogSkillShopItem& Offer(bool superCash, ContinentType continent, bool ten) {
        const auto& list = superCash ? Dialogs().DialogSkillShop().DialogSkillShopItemsSuperCash
                                     : Dialogs().DialogSkillShop().DialogSkillShopItemsCash;
        // Single points fill the first ContinentCount places and tens the places after them. With
        // three continents, ten points for Grass are at 3 + 0 = 3, and the scripts count on
        // through the second list, where the first super cash offer is item 6.
        return *list.at((ten ? ContinentCount : 0) + Index(continent));
    }
    static int Popups() { return static_cast<int>(Game().EffectLayer->GetAllInChildren<ReceiveEffect>().size()); }
};

TEST_F(SkillShop, ANewPlayerPaysTheFirstPricesAndSeesTheOtherContinentsLocked) {
    Open();
    Look("new_player");
    EXPECT_EQ(Offer(false, ContinentType::Grass, false).BuyCost->Cash, 8.47e15);
    // Ten points cost the sum of ten prices, each 1.7 times the one before: 8.47e15 * (1.7^10 - 1)
    // / 0.7 is about 2.42725e18, which lies within 1e14 of the rounded figure.
    EXPECT_NEAR(Offer(false, ContinentType::Grass, true).BuyCost->Cash, 2.4273e18, 1e14);
    EXPECT_EQ(Offer(true, ContinentType::Grass, true).BuyCost->Cash, 2000);
    for (ContinentType continent : {ContinentType::Sand, ContinentType::Sakura}) {
        for (bool superCash : {false, true}) {
            const DialogSkillShopItem& offer = Offer(superCash, continent, false);
            // On a locked continent the lock takes the place of both the price and the button,
            // whichever the currency.
            EXPECT_TRUE(offer.IconLock->IsActive());
            EXPECT_FALSE(offer.BuyCost->GetNode().IsActive());
            EXPECT_FALSE(offer.ButtonBuy->GetNode().IsActive());
        }
    }
    Play("expect \"Unlock Sand Continent First\"");
}

TEST_F(SkillShop, CashRaisesTheNextCashPriceAndSuperCashDoesNot) {
    Open("set-state /Cash 1e17\n set-state /SuperCash 500");
    Play("tap DialogSkillShopItem[0]/ButtonBuy\n wait 0.5");
    EXPECT_EQ(Save().SkillPointGrass, 1);
    EXPECT_EQ(Save().SkillPointGrassBuyCash, 1);
    // The rise follows the points bought for cash. The same price is expected again below, after a
    // point bought with super cash.
    EXPECT_DOUBLE_EQ(Offer(false, ContinentType::Grass, false).BuyCost->Cash, 8.47e15 * 1.7);
    // One point brings the sound and no popup; ten points do the reverse, as the last test checks.
    EXPECT_EQ(Popups(), 0);
    Play("expect-event sound thuequanlythanhcong");

    Play(
        "reveal DialogSkillShopItem[6]/ButtonBuy\n tap DialogSkillShopItem[6]/ButtonBuy\n wait 0.5\n tap "
        "ButtonConfirm\n wait 0.5");
    // One point costs 200 super cash: 500 - 200 = 300.
    EXPECT_EQ(Save().SuperCash, 300);
    EXPECT_EQ(Save().SkillPointGrass, 2);
    EXPECT_DOUBLE_EQ(Offer(false, ContinentType::Grass, false).BuyCost->Cash, 8.47e15 * 1.7);
}

TEST_F(SkillShop, NearTheCapOnlySinglePointsAreSold) {
    Open("set-state /Cash 1e30");
    // Nine below the cap leaves room for single points but not for ten at once.
    Save().SkillPointGrassNetworth = Data().MaxSkillPointByContinent(ContinentType::Grass) - 9;
    // The save was changed behind the open dialog, so its offers have to be worked out again.
    Dialogs().DialogSkillShop().UpdateData();
    const DialogSkillShopItem& ten = Offer(false, ContinentType::Grass, true);
    EXPECT_THAT(ten.ButtonBuy->GetText(), "MAX");
    EXPECT_FALSE(ten.BuyCost->GetNode().IsActive());
    EXPECT_THAT(Offer(false, ContinentType::Grass, false).ButtonBuy->GetText(), "Buy");
    Look("near_cap");

    Play("reveal DialogSkillShopItem[3]/ButtonBuy\n tap DialogSkillShopItem[3]/ButtonBuy");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Maxed"));
    // 1e30 is far above the price of ten points, so it is the cap that refuses the purchase, and
    // nothing may be charged.
    EXPECT_EQ(Save().Cash, 1e30);
}

TEST_F(SkillShop, TenPointsComeWithTheirPopup) {
    Open("set-state /Cash 1e20");
    Play("reveal DialogSkillShopItem[3]/ButtonBuy\n tap DialogSkillShopItem[3]/ButtonBuy\n wait 0.5");
    EXPECT_EQ(Save().SkillPointGrass, 10);
    EXPECT_EQ(Popups(), 1);
    Play("expect-no-event sound thuequanlythanhcong");
}

}  // namespace
}  // namespace vosk

// The online screens at both phone sizes, with long names and amounts. With VOSK_SHOTS set they are drawn into that
// folder.

#include "support/gallery_test.h"
#include "mine_dialogs/boosts/dialog_x2_ad_boost.h"
#include "mine_dialogs/shop/dialog_super_shop.h"
#include "services/ads/dialog_free_super_cash.h"
#include "services/rate/dialog_rate.h"
#include "services/server/dialog_choose_save_game.h"
#include "services/server/dialog_coupon.h"
#include "services/shop/dialog_iap_content.h"
#include "services/shop/iap_package_controller.h"
#include "services/social/dialog_friend.h"
#include "services/social/dialog_invite_friend.h"
#include "services/social/dialog_ranking.h"
#include "services/social/facebook_helper.h"
#include "shell/game.h"
#include "support/local_server.h"

namespace vosk {
namespace {

// Walks the online dialogs through their states and hands each one to Look under a name of its
// own. The tests share no state, since gtest builds a new fixture, and with it a new server, for
// each of them.
class Gallery : public GalleryTest {
protected:
    void SetUp() override {
        // The braces are doubled because fmt::format reads single ones as placeholders. The
        // settings must come before start, so that the game comes up already pointed at this
        // server and account.
        Play(fmt::format(R"(config {{"server":{{"host":"{}"}},"social":{{"account":"{}"}}}})", LocalServer::Host(),
                         server.File("account.json")) +
             "\n include _early.play\n start\n wait 6");
    }

    LocalServer server;
};

TEST_P(Gallery, AdDialogsAndTheVideo) {
    Dialogs().Dialogx2AdBoost().OnShow();
    Look("ad_boost");
    // Set while the dialog is open, so that the next picture shows the running boost with 20h 17m
    // left on it.
    Data().CurrentMineSavegame().MineBoostx2EndTime = Now() + 20 * TicksPerHour + 17 * TicksPerMinute;
    Look("ad_boost_running");
    Play("tap ButtonWatchAd");
    Look("video", 2);
    // Lets the video play on to its end, where the sheet's close button is tapped.
    Play("wait 4");
    Look("video_finished");
    Play("tap VideoSheet/ButtonClose");
    Close();

    Dialogs().DialogFreeSuperCash().OnShow();
    Look("free_super_cash");
    Save().FreeCashWatchAdEndTime = Now() + 3 * TicksPerHour;
    Look("free_super_cash_waiting");
    Close();
}

TEST_P(Gallery, OffersAndThePurchaseSheet) {
    // Both offers are started before the loop, which shows package.epicchest and
    // package.happysunday among the others.
    Game().IAPPackageController->StartSaleOffer("package.epicchest", 0);
    Game().IAPPackageController->GenerateSundayPack();
    for (const char* offer : {"x2.cashincome", "pack.premium_super_cash_pack", "package.starter1", "package.epicchest",
                              "package.happysunday", "pack.super_power_pack"}) {
        Dialogs().DialogIAPContent().OnShow(offer);
        Look(std::string("offer_") + offer);
        Close();
    }
    // The sheet is reached through the dialog's own button, as a player would, and then cancelled,
    // which leaves the dialog to be closed.
    Dialogs().DialogIAPContent().OnShow("package.sakura1");
    Play("wait 1\n tap buttonPurchase");
    Look("purchase_sheet");
    Play("tap PurchaseSheet/ButtonCancel");
    Close();
}

TEST_P(Gallery, SuperShop) {
    // Nine digits, to try the width of the amount.
    Save().SuperCash = 987654321;
    Save().Inventory.Set(Data().ShopItemDictionary.begin()->first, 12);
    auto& shop = Dialogs().DialogSuperShop();
    // The first entry names std::pair because the element type of the list is deduced from it; the
    // bare braces after it give nothing to deduce from.
    for (const auto& [name, section] : {std::pair{"top", ScrollViewPosition::DEFAULT},
                                        {"super_cash", ScrollViewPosition::SUPER_CASH},
                                        {"boosts", ScrollViewPosition::BOOSTS},
                                        {"chests", ScrollViewPosition::CHESTS},
                                        {"skills", ScrollViewPosition::SKILLS}}) {
        // The section is chosen before OnShow, while the shop is closed, so each picture starts
        // from a fresh opening.
        shop.SetCurrentScrollViewPosition(section);
        shop.OnShow();
        Look(std::string("super_shop_") + name);
        Close();
    }
}

// The order matters: the friends, the ranking and the closing pictures of mine and map all need
// the sign-in made at the start.
TEST_P(Gallery, SignInFriendsAndTheCloud) {
    Dialogs().DialogFriend().OnShow();
    Look("friends_signed_out");
    Play("tap buttonLogin\n wait 0.3");
    Look("sign_in_sheet");
    Play("tap SignInSheet/ButtonAccept\n wait 2");
    Look("friends");
    Play("tap buttonInvite\n wait 0.5");
    Look("invite");
    Play("tap ButtonFacebook\n wait 0.3");
    Look("post_sheet");
    Play("tap PostSheet/ButtonCancel");
    Close();

    // A copy, so that adding the player does not put them among their own friends in the helper's
    // list. Sorting comes after the addition, to bring the player to their place.
    UserInfoEntity everyone = Game().FacebookHelper->FriendsInfo;
    everyone.Params.push_back(Game().FacebookHelper->MyInfo);
    everyone.Sort();
    Dialogs().DialogRanking().OnShow(everyone);
    Look("ranking");
    Close();

    // Also a copy: the large values go to the dialog as the cloud's game, while the running game
    // keeps its own.
    SavegameData cloud = Save();
    cloud.SuperCash = 123456789;
    cloud.CurrentContinentUnlocked = 2;
    cloud.CurrentMineUnlocked = 14;
    cloud.CurrentShaftUnlocked = 30;
    cloud.SakuraCash = 9.87e54;
    Dialogs().DialogChooseSaveGame().OnShow(cloud);
    Look("choose_save_game");
    Close();

    Dialogs().DialogCoupon().OnShow();
    Look("coupon");
    Close();
    Dialogs().DialogRate().OnShow();
    Look("rate");
    Close();

    // The friends' pictures in the world, now that the server has placed them.
    Look("mine_friends");
    Play("tap ButtonWorldmap");
    Look("map_friends", 2);
}

// Runs every test above once for each screen that BothPhoneScreens gives, with NameOfScreen
// supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Services, Gallery, BothPhoneScreens(), NameOfScreen);

}  // namespace
}  // namespace vosk

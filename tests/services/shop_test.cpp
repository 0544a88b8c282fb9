// Offers sold through the store's stand-in, their grants and reports, the timed sales and the Sunday offer.

#include <gmock/gmock.h>

#include "data/constants/iap_package_id.h"
#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine_dialogs/shop/dialog_super_shop.h"
#include "mine_dialogs/shop/dialog_super_shop_item.h"
#include "services/server/dialog_coupon.h"
#include "services/shop/dialog_iap_content.h"
#include "services/shop/dialog_iap_content_item.h"
#include "services/shop/iap_package_controller.h"
#include "shell/dialogs/dialog_shop_item.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using namespace IAP_PACKAGE_ID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each test plays on a game whose clock moves only by the waits and clock commands it gives, so
// time left can be checked to a fraction of a second.
class Shop : public GameTest {
protected:
    // The same moment goes to the base and into clock_, because SetUp writes it into the save as
    // the time of the last daily gift. A different value there would no longer say that the gift
    // was taken just now.
    explicit Shop(Ticks clock = ManualClock().Now()) : GameTest({.clock = clock}), clock_(clock) {}

    // The daily gift has been taken today.
    void SetUp() override {
        Play(fmt::format("include _early.play\n set-state /DailyRewardLastTime {}\n start\n wait 1\n events", clock_));
    }

    /// Opens the offer, taps its price and answers the store's sheet.
    std::string Buy(const std::string& offer, const char* answer = "ButtonAccept") {
        // The answer is the name of a button under PurchaseSheet. The events are read last, after
        // the popups are closed, so reports made anywhere in the purchase are in the returned
        // text.
        Dialogs().DialogIAPContent().OnShow(offer);
        Play("wait 0.5\n tap buttonPurchase\n expect PurchaseSheet");
        Play(fmt::format("tap PurchaseSheet/{}\n wait 0.5", answer));
        ClosePopups();
        return Play("events");
    }

    void ClosePopups() {
        // All eight rounds run even when no popup is left, so one call moves the game on by at
        // least 8 x 0.6 = 4.8 s. Allow for that when checking a running sale after a purchase.
        for (int popup = 0; popup < 8; ++popup) Play("tap-if ReceiveEffect/bkgImage\n wait 0.6");
    }

    // Counts rows by their own active flag, since the dialog keeps its spare rows in the list and
    // only hides them.
    static int ActiveRows() {
        int active = 0;
        for (const auto* row : Dialogs().DialogIAPContent().DialogIapContentItems)
            active += row->GetNode().IsActiveSelf();
        return active;
    }

    Ticks clock_;

    // Looked up through Game() on each call and never kept, so no test holds a controller across a
    // restart such as the one in the Sunday test.
    static IAPPackageController& Offers() { return *Game().IAPPackageController; }
    // Time left in ticks, where 0 stands for an offer that is not on sale, whether it has not
    // opened, has run out or has been bought.
    static Ticks Remaining(const std::string& offer) { return Offers().PackageOfferListRemainTime.Get(offer); }
};

TEST_F(Shop, ACancelledPurchaseChangesNothingAndACompletedOneIsGrantedAndReported) {
    // The early save may already own super cash, so the checks compare with this starting balance
    // and not with fixed totals.
    const double superCash = Save().SuperCash;
    std::string events = Buy(STARTER_1, "ButtonCancel");
    EXPECT_TRUE(Save().PurchasedIAPPackage.empty());
    EXPECT_EQ(Save().SuperCash, superCash);
    EXPECT_THAT(events, Not(HasSubstr("chargeIAP")));
    Play("expect-no buttonPurchase\n expect-no \"Loading\"");

    // The starter pack can be bought again: the balance rises by 400 and then by 800 over the
    // start, and the list of purchases holds the id once and then twice. A list without duplicates
    // would fail the second round.
    for (int purchase = 1; purchase <= 2; ++purchase) {
        events = Buy(STARTER_1);
        EXPECT_EQ(Save().SuperCash, superCash + 400 * purchase);
        EXPECT_EQ(std::ranges::count(Save().PurchasedIAPPackage, STARTER_1), purchase);
        // The two reports write the price differently: here it is a quoted string, in charge_IAP
        // below a bare number.
        EXPECT_THAT(events, HasSubstr(R"("data[PackageName]":"package.starter1","data[PackageValue]":"2")"));
        EXPECT_THAT(events, HasSubstr(R"("name":"charge_IAP","params":{"value":2,"productID":"package.starter1"})"));
        Play("expect-no \"Loading\"\n expect-no buttonPurchase");
    }
    const auto& starter = Data().IAPPackageDictionary.At(STARTER_1);
    // Both rounds must have granted the items, so a pack that holds 3 of one must leave 6 in the
    // inventory.
    for (const auto& [item, count] : starter.ItemList) EXPECT_EQ(Save().Inventory.Get(item), 2 * count) << item;
}

TEST_F(Shop, ASuperCashPackPaysNowAndCountsItsDaysOnEachPurchase) {
    const int boost = Data().BoostItemDictionary.At(ItemBoostMultiple::x100).At(ItemBoostDuration::Minutex5).ItemID;
    const std::string events = Buy(DAILY_SUPER_CASH_PACKAGE);
    EXPECT_EQ(Save().Inventory.Get(boost), 1) << "granted with the purchase, before its popup";
    EXPECT_THAT(events, HasSubstr(R"("data[PackageName]":"pack.daily_super_cash_pack","data[PackageValue]":"6")"));

    // An hour passes so that the time stored by the first purchase is far outside the one second
    // allowed below. The check can then pass only if the second purchase writes it anew.
    Play("clock 3600");
    Dialogs().DialogIAPContent().PurchaseProductItem(DAILY_SUPER_CASH_PACKAGE, nullptr);  // as a coupon grants it
    Play("wait 0.5");
    EXPECT_EQ(Prefs().GetInt(DAILY_SUPER_CASH_PACKAGE), 30);
    // The time is kept as text in the preferences. Half a second has passed since the purchase,
    // which the tolerance of one second covers.
    EXPECT_NEAR(std::stod(Prefs().GetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED)), Now(), TicksPerSecond);
    EXPECT_EQ(Save().Inventory.Get(boost), 2);
    EXPECT_THAT(Play("events"), HasSubstr(R"("data[Receipt]":"")"));
}

TEST_F(Shop, TheDoubleIncomeGrantsItsSuperCashAndBoostAtOnceAndReportsItself) {
    const int boost = Data().BoostItemDictionary.At(ItemBoostMultiple::x100).At(ItemBoostDuration::Minutex5).ItemID;
    const double superCash = Save().SuperCash;
    Dialogs().DialogIAPContent().PurchaseProductItem(X2_CASH_INCOME, nullptr);
    // No Play comes between the purchase and these checks, so not one frame has run: the grant
    // must happen inside PurchaseProductItem itself and cannot wait for a popup.
    EXPECT_EQ(Save().SuperCash, superCash + 300);
    EXPECT_EQ(Save().Inventory.Get(boost), 1) << "before any popup has closed";
    EXPECT_THAT(Save().PurchasedIAPPackage, ElementsAre(X2_CASH_INCOME));
    const std::string events = Play("wait 0.5\n expect \"You bought\"\n events");
    EXPECT_THAT(events, HasSubstr(R"("data[Receipt]":"","data[DeviceId]")"));
    EXPECT_THAT(events, HasSubstr(R"("data[PackageName]":"x2.cashincome","data[PackageValue]":"7")"));
    ClosePopups();
    EXPECT_EQ(Save().Inventory.Get(boost), 1) << "the last popup only shows it";
}

TEST_F(Shop, TheDialogShowsEachOffersRowsAndKeepsTheSpareOnesHidden) {
    auto& dialog = Dialogs().DialogIAPContent();
    dialog.OnShow(X2_CASH_INCOME);
    // The widest offer comes first and fills five rows. The chest offer then needs two, and the
    // list must still hold five, so the other three are hidden and ready for reuse.
    EXPECT_EQ(ActiveRows(), 5);
    dialog.OnShow(EPIC_CHEST);
    EXPECT_EQ(ActiveRows(), 2) << "the chest and the super cash";
    EXPECT_EQ(dialog.DialogIapContentItems.size(), 5U);
    EXPECT_EQ(dialog.TitleOfferText->GetText(), "Black Market Offer!");
    EXPECT_TRUE(dialog.BlackOfferChest->GetNode().IsActiveSelf());

    // Comes after the epic chest on purpose: the title and the chest picture set by that offer
    // must both be put back for an ordinary one.
    dialog.OnShow(GOLD_1);
    EXPECT_EQ(dialog.TitleOfferText->GetText(), "One Time Only Offer!");
    EXPECT_FALSE(dialog.BlackOfferChest->GetNode().IsActiveSelf());
    EXPECT_EQ(TextAt("buttonPurchase"), "4.99 USD");

    // A product that the dialog does not know keeps the last one's face, and the store does not sell it.
    dialog.OnShow("no.such.product");
    // The title still reads Gold Pack from the offer shown before, yet the tap must not buy that
    // pack: no sheet opens, nothing is recorded and nothing is reported.
    const std::string events = Play("wait 0.5\n tap buttonPurchase\n wait 0.5\n expect-no PurchaseSheet\n events");
    EXPECT_EQ(dialog.TitleText->GetText(), "Gold Pack");
    EXPECT_TRUE(Save().PurchasedIAPPackage.empty());
    EXPECT_THAT(events, Not(HasSubstr("chargeIAP")));
}

TEST_F(Shop, ATimedSaleRunsComesBackAndEndsForGoodWhenBought) {
    // The epic chest runs a day, and comes back a week after its start.
    Offers().StartSaleOffer(EPIC_CHEST, 0);
    Play("wait 0.1");
    // The wait of 0.1 s has already been taken from the day, so the time left is exactly a day
    // less a tenth of a second.
    EXPECT_EQ(Remaining(EPIC_CHEST), TicksPerDay - TicksPerSecond / 10);
    Play("clock 86400\n wait 0.1");
    EXPECT_EQ(Remaining(EPIC_CHEST), 0);
    // The 86,400 s above and these 518,400 s make 604,800 s, seven days from the start. With the
    // short waits the second run is only about 0.3 s old, so nearly the whole day must be left.
    Play("clock 518400\n wait 0.1");
    EXPECT_GT(Remaining(EPIC_CHEST), TicksPerDay - TicksPerSecond);

    Buy(EPIC_CHEST);
    // Another week on, a third run would have just begun with almost a day left. Zero shows that
    // the purchase ended the cycle and not merely the run in which it was made.
    Play("clock 604800\n wait 0.1");
    EXPECT_EQ(Remaining(EPIC_CHEST), 0);

    // The legend chest waits 48 hours before it opens.
    Offers().StartSaleOffer(LEGEND_CHEST, 48 * TicksPerHour);
    Play("wait 0.1");
    EXPECT_EQ(Remaining(LEGEND_CHEST), 0);
    // 172,800 s are the 48 hours of delay. The day of sale is counted from the opening and not
    // from the call, or it would be over by now.
    Play("clock 172800\n wait 0.1");
    EXPECT_GT(Remaining(LEGEND_CHEST), TicksPerDay - TicksPerSecond);
}

TEST_F(Shop, AOneTimeSaleStartsOnceAndAShortIntervalNeverRunsBackwards) {
    Offers().StartSaleOffer(GOLD_1, 0);
    const Ticks start = Save().IAPPackageOfferStartTime.At(GOLD_1);
    // 200,000 s is more than two days, so the sale has run out when it is started a second time.
    // The stored start must stay as it was, or a one-time offer could be reopened by asking again.
    Play("clock 200000\n wait 0.1");
    Offers().StartSaleOffer(GOLD_1, 0);
    EXPECT_EQ(Save().IAPPackageOfferStartTime.At(GOLD_1), start);
    EXPECT_EQ(Remaining(GOLD_1), 0);

    auto& bigSkills = Data().IAPPackageDictionary.At(BIG_SKILL_POINT);
    // This changes the loaded table through a reference, and it must come before the sale starts.
    // With the interval as long as the sale itself, no pause is left between the end of one run
    // and the start of the next.
    bigSkills.SaleInterval = bigSkills.SaleDuration;
    Offers().StartSaleOffer(BIG_SKILL_POINT, 0);
    const Ticks skillStart = Save().IAPPackageOfferStartTime.At(BIG_SKILL_POINT);
    // SaleDuration is in seconds, so this lands just past the end of the run. The start must not
    // move, and the time left must stop at 0 and not go below it.
    Play(fmt::format("clock {}\n wait 1", bigSkills.SaleDuration + 1));
    EXPECT_EQ(Save().IAPPackageOfferStartTime.At(BIG_SKILL_POINT), skillStart);
    EXPECT_EQ(Remaining(BIG_SKILL_POINT), 0);
}

TEST_F(Shop, TheSuperShopSellsSuperCashByThePlaceOfEachProductInTheCatalogue) {
    Dialogs().DialogSuperShop().OnShow();
    Play("wait 1");
    const auto rows = Dialogs().DialogSuperShop().IAPContent->GetAllInChildren<DialogSuperShopItem>();
    // An assertion and not an expectation, because rows[5] is read next and would be out of range
    // in a shorter list.
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[5]->superCash, 20000);
    EXPECT_EQ(rows[5]->Value, 100);

    const double superCash = Save().SuperCash;
    // The index in the path counts from 0, so [2] is the third row. It must sell the third
    // product, supercash.package3, for 10 and give 1,700 super cash.
    Play(
        "reveal IAPContent/DialogSuperShopItem[2]\n tap IAPContent/DialogSuperShopItem[2]/iapButton\n"
        "tap PurchaseSheet/ButtonAccept\n wait 0.5");
    ClosePopups();
    const std::string events = Play("events");
    EXPECT_EQ(Save().SuperCash, superCash + 1700);
    EXPECT_TRUE(Save().PurchasedIAPPackage.empty()) << "super cash is not an offer";
    EXPECT_THAT(events, HasSubstr(R"("data[PackageName]":"supercash.package3","data[PackageValue]":"10")"));
}

TEST_F(Shop, TheSuperShopShowsOneRowForEachItemInItsUseFormWhileOwned) {
    const auto& shop = Data().ShopItemDictionary;
    const int sold = shop.begin()->first;
    // A boost that only offers give.
    const auto notSold = std::ranges::find_if(Data().ItemDictionary, [&shop](const auto& entry) {
        return entry.second.ItemType == ItemType::IncomeFactor && !shop.Contains(entry.first);
    });
    // Stops here if no such item exists, as the iterator is dereferenced on the next line.
    ASSERT_NE(notSold, Data().ItemDictionary.end());
    const int offered = notSold->first;
    Save().Inventory.Set(sold, 2);
    Save().Inventory.Set(offered, 1);
    auto& superShop = Dialogs().DialogSuperShop();
    // Opening and closing the shop several times would pile up rows if each showing added its own.
    // The count below allows one for each shop item and one for the owned item that the shop does
    // not sell.
    for (int show = 0; show < 3; ++show) {
        superShop.OnShow();
        Play("wait 0.6");
        Dialogs().HideAllDialog();
    }
    superShop.OnShow();
    Play("wait 0.6");
    EXPECT_EQ(superShop.DialogShopBoostItems.size(), static_cast<std::size_t>(shop.Count()) + 1);
    const DialogShopItem& soldRow = *superShop.DialogShopBoostItems.at(sold);
    // With two in stock the row offers use in place of purchase, so its buy button is hidden.
    EXPECT_FALSE(soldRow.ButtonBuy->GetNode().IsActiveSelf());
    EXPECT_EQ(soldRow.ButtonUseTextRemain->GetText(), "2 Left");
    EXPECT_TRUE(superShop.DialogShopBoostItems.at(offered)->ButtonUse->GetNode().IsActiveSelf());

    // A bought item works at once, so the stock stays as it was.
    const auto cash =
        std::ranges::find_if(shop, [](const auto& entry) { return entry.second.ItemType == ItemType::InstantCash; });
    const double before = Save().Cash;
    // Sets a balance that covers the price, so the purchase reaches its confirmation and the cost
    // can be checked exactly at the end.
    Save().SuperCash = 1e6;
    superShop.DialogShopBoostItems.at(cash->first)->ButtonBuy->RunAction();
    Play("wait 0.5\n tap DialogConfirmPurchase/ButtonConfirm\n wait 0.5");
    EXPECT_GT(Save().Cash, before);
    EXPECT_EQ(Save().Inventory.Get(cash->first), 0);
    EXPECT_EQ(Save().SuperCash, 1e6 - cash->second.SuperCashCost);
}

TEST_F(Shop, TheDevelopersCouponShowsTheTestProductInTheSuperShop) {
    Dialogs().DialogCoupon().OnShow();
    Play("wait 0.5\n tap InputField\n type KiwiLantern\n tap ButtonSendCoupon\n wait 0.5");
    // The coupon dialog is put away first, and the shop is opened only after the command has been
    // sent, so the row is looked for in a fresh showing.
    Dialogs().HideAllDialog();
    Dialogs().DialogSuperShop().OnShow();
    Play("wait 1\n reveal TestStoreRow\n expect TestStoreRow/\"Have Purchased\"");
    EXPECT_TRUE(Save().CouponSubmitList.empty()) << "a command is not a coupon";
}

TEST_F(Shop, AnOfferThatTheTableLacksNeverStarts) {
    Offers().StartSaleOffer("no.such.product", 0);
    Play("wait 0.1");
    // No start time may be stored for an unknown id, since the save would then carry an offer that
    // the table cannot describe.
    EXPECT_FALSE(Save().IAPPackageOfferStartTime.Contains("no.such.product"));
}

// The fixture's usual clock stands on a Wednesday, and four days more make it Sunday. The shifted
// time passes through Shop, so the daily gift counts as taken on that Sunday too.
class Sunday : public Shop {
protected:
    Sunday() : Shop(ManualClock().Now() + 4 * TicksPerDay) {}  // Sunday, 8 March 2026, at noon.
};

TEST_F(Sunday, TheOfferIsDrawnOnceADayAndSellsWhatItShowed) {
    // A copy, so it can be compared with the save after the restart below.
    const auto drawn = Save().PackageHappySundayItem;
    const double superCash = Save().PackageSundaySuperCash;
    // The offer holds four things in all: three items and some super cash, or four items when no
    // super cash was drawn.
    EXPECT_EQ(drawn.Count(), superCash > 0 ? 3 : 4);
    // From noon to midnight are 43,200 s. The tolerance of 5 s covers what SetUp has already
    // played.
    EXPECT_NEAR(SecondsOf(Remaining(HAPPY_SUNDAY)), 12 * 3600, 5) << "until midnight";

    Play("restart clean\n wait 1");
    EXPECT_EQ(Save().PackageHappySundayItem, drawn) << "the same Sunday keeps its offer";

    const double before = Save().SuperCash;
    Buy(HAPPY_SUNDAY);
    // Holds for both kinds of draw: without super cash the amount is 0 and the balance must not
    // change.
    EXPECT_EQ(Save().SuperCash, before + superCash);
    for (const auto& [item, count] : drawn) {
        const ItemType type = Data().ItemDictionary.At(item).ItemType;
        if (type == ItemType::IncomeFactor) {
            // Only the boosts are looked for in the inventory. At least the drawn count is asked
            // for, as the save may have held some before.
            EXPECT_GE(Save().Inventory.Get(item), count) << item;
        }
    }
    EXPECT_TRUE(Save().PackageSundayPurchased);
    EXPECT_EQ(Remaining(HAPPY_SUNDAY), 0);

    // Twelve hours after noon the day has changed, and the new day must not bring the offer back.
    Play("clock 43200\n wait 0.1");
    EXPECT_EQ(Remaining(HAPPY_SUNDAY), 0) << "Monday";
}

}  // namespace
}  // namespace vosk

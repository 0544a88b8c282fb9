/*
 * Grants the special products and reports their payment. Each purchase takes down the loading
 * overlay, reports the sale, records the product in the savegame, adds the super cash due now and
 * opens a popup; the 100x boost comes last, from a popup's callback. The two packs share one path
 * and differ only in their SuperCashPack, whose product id is also the key under which their
 * remaining days are kept.
 */
#include "services/shop/dialog_super_shop.h"

#include "data/constants/iap_package_id.h"
#include "engine/core/preferences.h"
#include "services/shop/dialog_iap_content.h"
#include "services/shop/store_product.h"
#include "shell/effects/receive_effect.h"
#include "shell/game.h"
#include "shell/startup/loading_controller.h"
#include "shell/widgets/coin_controller.h"

namespace vosk {

struct SuperCashPack {
    const char* productID;
    int value;        ///< In whole dollars.
    double payNow;    ///< With the purchase.
    double payDaily;  ///< On each of the next fifteen days.
};

namespace {

constexpr SuperCashPack DailyPack{IAP_PACKAGE_ID::DAILY_SUPER_CASH_PACKAGE, 6, 500, 200};
constexpr SuperCashPack PremiumPack{IAP_PACKAGE_ID::PREMIUM_SUPER_CASH_PACKAGE, 20, 1500, 600};

constexpr int DoubleIncomeValue = 7;
constexpr double DoubleIncomeSuperCash = 300;
constexpr int PackDays = 15;

// A grant from a coupon has no product and is reported with an empty receipt.
std::string ReceiptOf(const StoreProduct* product) {
    return product ? product->receipt : std::string{};
}

}  // namespace

void DialogSuperShop::OnPurchasex2IncomeSuccess(const StoreProduct* product) {
    Game().LoadingController->ToggleLoading(false);
    Dialogs().DialogIAPContent().OnHide();
    Log("onPurchaseSuccess {}", IAP_PACKAGE_ID::X2_CASH_INCOME);

    PurchaseProductSuccess(IAP_PACKAGE_ID::X2_CASH_INCOME, ReceiptOf(product), DoubleIncomeValue);
    Save().PurchasedIAPPackage.emplace_back(IAP_PACKAGE_ID::X2_CASH_INCOME);
    if (Incomex2Panel) Incomex2Panel->SetActive(false);

    // The popup shows the picture of the longest boost, labelled "2x forever".
    const ItemsEntity::Param forever{.ItemType = ItemType::IncomeFactor,
                                     .ActiveTimeSeconds = static_cast<std::int64_t>(ItemBoostDuration::Weekx2),
                                     .CompleteIncomeIncreaseFactor = 1000};
    // The popups form a chain: the second opens from the callback of the first, and the boost is
    // added from the callback of the second. The super cash below does not wait for them.
    ReceiveEffect& popup = CreateReceiveEffect(DATA_TEXT::YOU_BOUGHT, forever, [this] {
        CreateReceiveEffectSuperCash(DATA_TEXT::YOU_BOUGHT, DoubleIncomeSuperCash, [this] { AddBonusBoost(); });
    });
    if (popup.Value) {
        popup.Value->SetText(std::string(" 2x ") + DATA_RESOURCES::TEXT_SPRITE::CLOCK + " " +
                             DATA_RESOURCES::TEXT_SPRITE::INFINITY_SIGN);
    }
    AddSuperCash(DoubleIncomeSuperCash);
}

void DialogSuperShop::OnPurchaseDailySuperCashSuccess(const StoreProduct* product) {
    OnPurchaseSuperCashPack(DailyPack, product);
}

void DialogSuperShop::OnPurchasePremiumSuperCashSuccess(const StoreProduct* product) {
    OnPurchaseSuperCashPack(PremiumPack, product);
}

void DialogSuperShop::OnPurchaseSuperCashPack(const SuperCashPack& pack, const StoreProduct* product) {
    Game().LoadingController->ToggleLoading(false);
    Log("onPurchaseSuccess {}", pack.productID);

    PurchaseProductSuccess(pack.productID, ReceiptOf(product), pack.value);
    Save().PurchasedIAPPackage.emplace_back(pack.productID);
    // Adds to the days still left, so a second purchase with 4 to go makes 19 rather than 15.
    Prefs().SetInt(pack.productID, Prefs().GetInt(pack.productID) + PackDays);
    // The first daily payout comes a full day after the purchase.
    Prefs().SetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED, std::to_string(Now()));

    AddSuperCash(pack.payNow);
    // What the player will have had in all; the daily part is paid later.
    const double total = pack.payNow + pack.payDaily * PackDays;
    // DailyPack shows 500 + 200 * 15 = 3500 and PremiumPack 1500 + 600 * 15 = 10500, while only
    // `payNow` has been added so far.
    CreateReceiveEffectSuperCash(Format(DATA_TEXT::YOU_BOUGHT_TOTAL, total), total, [this] { AddBonusBoost(); });
}

void DialogSuperShop::AddBonusBoost() {
    // The same multiple and duration as in BonusBoostPicture in dialog_iap_content.cpp, which
    // shows this gift before the purchase.
    const auto& boost = Data().BoostItemDictionary.At(ItemBoostMultiple::x100).At(ItemBoostDuration::Minutex5);
    AddItem(boost.ItemID, true, 1);
}

}  // namespace vosk

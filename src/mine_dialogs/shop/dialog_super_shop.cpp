/*
 * Runs the main shop: Start wires the buttons, makes the super-cash rows and subscribes to changes
 * of cash, items and skill points, and OnShow refreshes the figures and then scrolls to the
 * requested section. The package panels buy nothing themselves; a click opens the content dialog
 * with the product's id. For the three special products, the OnPurchase handlers record the
 * purchase, grant what is due at once, and show popups that follow one another. Those popups only
 * display, so the grants do not wait for them.
 */
#include "mine_dialogs/shop/dialog_super_shop.h"

#include <algorithm>

#include "data/constants/analytic_event.h"
#include "data/constants/iap_package_id.h"
#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/chests/dialog_chest_item.h"
#include "meta/skill_shop/dialog_skill_shop_item.h"
#include "mine/mine_controller.h"
#include "mine_dialogs/shop/dialog_super_shop_item.h"
#include "services/server/dialog_coupon.h"
#include "services/shop/dialog_iap_content.h"
#include "services/shop/dialog_super_shop_iap_panel.h"
#include "services/shop/iap_button.h"
#include "services/shop/store_product.h"
#include "shell/analytics.h"
#include "shell/effects/receive_effect.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

// The terms of a pack that pays partly at once and partly by the day. Its productID is the store's
// id, the entry in the list of purchases and the preferences key for the count of days, so a
// changed id would lose touch with days already stored.
struct SuperCashPack {
    const char* productID;
    int value;        ///< In whole dollars.
    double payNow;    ///< With the purchase.
    double payDaily;  ///< On each of the next fifteen days.
};

namespace {

using namespace IAP_PACKAGE_ID;

/// The super cash of the store's super-cash products, by their place among them, and their price in whole dollars.
struct SuperCashProduct {
    double superCash;
    int value;
};
// Paired with the catalogue by order alone: the first matching product gets 300 super cash at 2
// dollars, the second 800 at 5. A change of order on either side would put the wrong amount and
// price on a product.
constexpr std::array<SuperCashProduct, 6> SuperCashProducts{{
    {300, 2},
    {800, 5},
    {1700, 10},
    {3600, 23},
    {9500, 50},
    {20000, 100},
}};
constexpr std::string_view SuperCashProductMark = "supercash.package";

constexpr SuperCashPack DailyPack{DAILY_SUPER_CASH_PACKAGE, MISC_PARAMS::DAILY_SUPER_CASH_PACKAGE_PRICE,
                                  MISC_PARAMS::DAILY_SUPER_CASH_NOW, MISC_PARAMS::DAILY_SUPER_CASH_EVERY_15DAY};
constexpr SuperCashPack PremiumPack{PREMIUM_SUPER_CASH_PACKAGE, MISC_PARAMS::PREMIUM_SUPER_CASH_PACKAGE_PRICE,
                                    MISC_PARAMS::PREMIUM_SUPER_CASH_NOW, MISC_PARAMS::PREMIUM_SUPER_CASH_EVERY_15DAY};

constexpr int DoubleIncomeValue = 7;
constexpr double DoubleIncomeSuperCash = 300;
// Used both for the days added to the stored count and for the total in the popup, which keeps the
// two in step.
constexpr int PackDays = 15;
constexpr float ScrollDelaySeconds = 0.5F;
constexpr float SnapMargin = 60;  ///< Pixels between the top of the list and the section's head.

// The special handlers receive a pointer that may be null; the purchase is then recorded with an
// empty receipt.
std::string ReceiptOf(const StoreProduct* product) {
    return product ? product->receipt : std::string{};
}

// The callback keeps the pointer and not a copy of the text, so productID must outlive the panel.
// The callers here pass the package id constants.
void OpenOffer(DialogSuperShopIAPPanel* panel, const char* productID) {
    panel->Button()->OnClickCallback = [productID] { Dialogs().DialogIAPContent().OnShow(productID); };
}

}  // namespace

void DialogSuperShop::Start() {
    ItemShopDialog::Start();
    BuildOffers();
    BuildItems();
    CashTypeIcon->SetText(CURRENT_CASH_SPRITE());
    // The shop outlives the mine scenes, whose lists are emptied when one wakes.
    Game().OnGlobalCashChangeCallback.Add(*this, [this] { OnCashChange(); });
    Game().OnGlobalSuperCashChangeCallback.Add(*this, [this] { OnSuperCashChange(); });
}

void DialogSuperShop::BuildOffers() {
    ButtonOpenShop->OnClickCallback = [] {
        // The shop can be open while no mine is running, and the button then does nothing.
        if (Game().MineController.Runs()) Game().MineController->OnClickShop();
    };
    ButtonDailyReward->OnClickCallback = [] { Dialogs().DialogDailyReward<BaseDialog>().OnShow(); };
    ButtonCoupon->OnClickCallback = [this] { OnClickCoupon(); };
    ButtonTest->OnClickCallback = [this] { OnClickTest(); };

    OpenOffer(StarterPack, STARTER_1);
    OpenOffer(InvestmentPack, INVESTMENT_PACKAGE);
    OpenOffer(PowerPack, POWER_PACKAGE);
    OpenOffer(SuperPowerPack, SUPER_POWER_PACKAGE);
    OpenOffer(DailySuperCashPack, DAILY_SUPER_CASH_PACKAGE);
    OpenOffer(PremiumnSuperCashPack, PREMIUM_SUPER_CASH_PACKAGE);

    // The test product counts as bought.
    auto& test = *TestStoreRow->GetInChildren<IAPButton>();
    // The click raises the loading state, and both outcomes below end it through StopLoading. A
    // new way for the purchase to end would have to do the same.
    test.GetNode().Get<UIButtonController>()->OnClickCallback = [] { Game().StartLoading(); };
    test.onPurchaseComplete = [this](const StoreProduct& product) { OnTestStorePurchaseSuccess(product); };
    test.onPurchaseFailed = [this](const StoreProduct& product, Store::FailureReason reason) {
        OnTestStorePurchaseFailed(product, reason);
    };
    TestStoreRow->Find("Status")->Get<Text>()->SetText("Have Purchased");

    std::size_t made = 0;
    for (const Store::Product& product : Use<Store>().Catalogue()) {
        // Stops once each entry of the table has its row; further matching products in the
        // catalogue get none.
        if (made == SuperCashProducts.size()) break;
        if (product.id.find(SuperCashProductMark) == std::string::npos) continue;
        if (product.type != Store::ProductType::Consumable) continue;
        auto& row =
            InstantiateTemplate<DialogSuperShopItem>(DATA_RESOURCES::PREFAB::DIALOG_SUPER_SHOP_ITEM, IAPContent);
        row.setProduct(product.id, SuperCashProducts[made].value, SuperCashProducts[made].superCash);
        row.CashIcon->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::CASH_ICON_LIST.at(made)));
        // Counts the rows made, not the products looked at, so products skipped above do not shift
        // the pairing. If the catalogue opens with two that do not match, the third can still take
        // entry 0 with its 300 super cash.
        ++made;
    }
}

void DialogSuperShop::BuildItems() {
    Game().OnItemChangeCallback.Add(*this, [this] { UpdateBoostItem(); });
    Incomex2Panel->GetNode().SetActive(false);
    OpenOffer(Incomex2Panel, X2_CASH_INCOME);
    OpenOffer(SmallChestPack, SMALL_CHEST_PACKAGE);
    OpenOffer(BigChestPack, BIG_CHEST_PACKAGE);
    OpenOffer(SmallSkillPointPack, SMALL_SKILL_POINT);
    OpenOffer(BigSkillPointPack, BIG_SKILL_POINT);
    // May fire before the first showing, when there are no skill rows yet; the update then runs
    // over two empty lists.
    Game().OnSkillpointChangeCallback.Add(*this, [this] { UpdateDataSkillPoint(); });
}

void DialogSuperShop::OnShow() {
    ItemShopDialog::OnShow();
    Analytics().LogEvent(ANALYTIC_EVENT::CLICK_OPEN_SUPER_CASH_SHOP);
    UpdateBoostItem();
    OnShowSkillPoint();
    // The shop is kept between showings, so the sprite read in Start may no longer be the current
    // one.
    CashTypeIcon->SetText(CURRENT_CASH_SPRITE());
    OnCashChange();
    OnSuperCashChange();
    // The target section is read when the delay ends, not now, so a section stored just after this
    // call still counts.
    Delay(ScrollDelaySeconds, [this] { ScrollToTarget(); });
}

void DialogSuperShop::OnHide() {
    ItemShopDialog::OnHide();
    // Hiding the shop drops both tutorials, whether or not the player has followed them.
    Tutorial().RemoveTutorial(TutorialType::ShopUseFirstItem);
    Tutorial().RemoveTutorial(TutorialType::CloseShopDialog);
}

void DialogSuperShop::OnCashChange() {
    TextCash->SetText(NumberFormatter::MinifyFormat(Data().Cash()));
}

void DialogSuperShop::OnSuperCashChange() {
    TextSuperCash->SetText(NumberFormatter::MinifyFormat(Data().SuperCash()));
}

void DialogSuperShop::ScrollToTarget() {
    // Indexed by the value of currentScrollViewPosition, so the order must follow that enum: value
    // 2 leads to superCashRect. The null in place 0 stands for no section, and the list then stays
    // where it is.
    const std::array<Node*, 7> heads{nullptr,  specialOfferRect, superCashRect, boostsRect,
                                     goldRect, chestsRect,       skillsRect};
    const auto section = static_cast<std::size_t>(currentScrollViewPosition);
    // A negative value becomes a huge one in the unsigned cast above, so this single comparison
    // rejects it along with values that are too large.
    if (section < heads.size() && heads[section]) SnapTo(*heads[section]);
}

void DialogSuperShop::SnapTo(const Node& target) {
    // The rectangles below are only right for a finished layout, and rows may have been added or
    // resized since the last one.
    RebuildAllLayouts();
    const float listTop = scrollRect->GetNode().WorldRect().max.y;
    const float targetTop = target.WorldRect().max.y;
    // World y grows upwards, so a head further down has a smaller top. With an offset of 100, the
    // list's top at 900 and the head's at 400, the new offset is 100 + 900 - 400 - 60 = 540; the
    // head moves up by 440 to 840, which is 60 below the top.
    scrollRect->SetOffsetY(scrollRect->OffsetY() + listTop - targetTop - SnapMargin);
}

// Chests.

const OrderedMap<ChestType, DialogChestItem*>& DialogSuperShop::DialogChestItems() {
    // Searched once, at the first call, and remembered by a flag, so even an empty result is not
    // searched for again. Chest rows added after that call would not appear in the map.
    if (!chestItemsFound_) {
        for (DialogChestItem* item : GetNode().GetAllInChildren<DialogChestItem>(Search::All)) {
            _dialogChestItems.TryAdd(item->ChestType, item);
        }
        chestItemsFound_ = true;
    }
    return _dialogChestItems;
}

// Skill points.

void DialogSuperShop::OnShowSkillPoint() {
    // Testing one list is enough, because CreateSkillItems fills both together. The test keeps a
    // later showing from adding the rows a second time.
    if (DialogSkillShopItemsCash.empty()) CreateSkillItems();
    UpdateDataSkillPoint();
}

void DialogSuperShop::CreateSkillItems() {
    // Makes twelve rows, six in each list: the three continents with isBuyx10 false, then the same
    // three with it true. This is also the order in which they are added to their parents.
    for (const bool isBuyx10 : {false, true}) {
        for (const ContinentType continent : {ContinentType::Grass, ContinentType::Sand, ContinentType::Sakura}) {
            CreateSkillShopItem(continent, isBuyx10, true);
            CreateSkillShopItem(continent, isBuyx10, false);
        }
    }
}

DialogSkillShopItem& DialogSuperShop::CreateSkillShopItem(ContinentType continentType, bool isBuyx10,
                                                          bool buyWithSuperCash) {
    // The same flag picks the parent here and the list below, so a row is always refreshed with
    // the list that matches where it is shown.
    Node* parent = buyWithSuperCash ? ShopSkillBuySuperCashContent : ShopSkillBuyCashContent;
    auto& row = InstantiateTemplate<DialogSkillShopItem>(DATA_RESOURCES::PREFAB::DIALOG_SKILL_SHOP_ITEM, parent);
    row.Init(continentType, isBuyx10, buyWithSuperCash);
    (buyWithSuperCash ? DialogSkillShopItemsSuperCash : DialogSkillShopItemsCash).push_back(&row);
    return row;
}

void DialogSuperShop::UpdateDataSkillPoint() {
    for (DialogSkillShopItem* row : DialogSkillShopItemsCash) row->UpdateData();
    for (DialogSkillShopItem* row : DialogSkillShopItemsSuperCash) row->UpdateData();
}

void DialogSuperShop::OnClickCoupon() {
    Dialogs().DialogCoupon().OnShow();
}

void DialogSuperShop::OnClickTest() {
    // The button's own caption is used as the product id, so changing that text changes which
    // product opens.
    Dialogs().DialogIAPContent().OnShow(ButtonTest->GetText());
}

void DialogSuperShop::OnTestStorePurchaseSuccess(const StoreProduct& /*product*/) {
    Game().StopLoading();
    Save().PurchasedIAPPackage.emplace_back(TEST_PACKAGE);
    TestStoreRow->Find("Status")->Get<Text>()->SetText("Have Purchased");
}

void DialogSuperShop::OnTestStorePurchaseFailed(const StoreProduct& product, Store::FailureReason reason) {
    Game().StopLoading();
    Log("onPurchaseFail: {} --- {}", product.transactionID, Store::NameOf(reason));
}

// The three special products.

void DialogSuperShop::OnPurchasex2IncomeSuccess(const StoreProduct* product) {
    Game().StopLoading();
    Dialogs().DialogIAPContent().OnHide();
    Log("onPurchaseSuccess {}", IAP_PACKAGE_ID::X2_CASH_INCOME);

    PurchaseProductSuccess(IAP_PACKAGE_ID::X2_CASH_INCOME, ReceiptOf(product), DoubleIncomeValue);
    Save().PurchasedIAPPackage.emplace_back(IAP_PACKAGE_ID::X2_CASH_INCOME);
    if (Incomex2Panel) Incomex2Panel->GetNode().SetActive(false);

    // The popup shows the picture of the longest boost, labelled "2x forever".
    const ItemsEntity::Param forever{.ItemType = ItemType::IncomeFactor,
                                     .ActiveTimeSeconds = static_cast<std::int64_t>(ItemBoostDuration::Weekx2),
                                     .CompleteIncomeIncreaseFactor = 1000};
    // Each popup is given the next one as its callback: the income boost, then the 300 super cash,
    // then the bonus boost.
    ReceiveEffect& popup = CreateReceiveEffect(DATA_TEXT::YOU_BOUGHT, forever, [this] {
        CreateReceiveEffectSuperCash(DATA_TEXT::YOU_BOUGHT, DoubleIncomeSuperCash, [this] { ShowBonusBoost(); });
    });
    // The boost above is made up for this popup and never enters the player's stock. Its one-week
    // duration serves only for the picture, so the label is replaced here to say that the income
    // is doubled for good.
    if (popup.Value) {
        popup.Value->SetText(std::string(" 2x ") + DATA_RESOURCES::TEXT_SPRITE::CLOCK + " " +
                             DATA_RESOURCES::TEXT_SPRITE::INFINITY_SIGN);
    }
    // Runs right after the first popup is created, without waiting for it to be closed.
    AddSuperCash(DoubleIncomeSuperCash);
    AddBonusBoost();
}

void DialogSuperShop::OnPurchaseDailySuperCashSuccess(const StoreProduct* product) {
    OnPurchaseSuperCashPack(DailyPack, product);
}

void DialogSuperShop::OnPurchasePremiumSuperCashSuccess(const StoreProduct* product) {
    OnPurchaseSuperCashPack(PremiumPack, product);
}

// Shared by the daily and the premium pack, which differ only in the terms passed in. The first
// payment is credited here; for the rest, only the count of days and the time are stored.
void DialogSuperShop::OnPurchaseSuperCashPack(const SuperCashPack& pack, const StoreProduct* product) {
    Game().StopLoading();
    Log("onPurchaseSuccess {}", pack.productID);

    PurchaseProductSuccess(pack.productID, ReceiptOf(product), pack.value);
    Save().PurchasedIAPPackage.emplace_back(pack.productID);
    // Adds to the stored count instead of replacing it, so a second purchase with 4 days stored
    // makes 19 and none are lost.
    Prefs().SetInt(pack.productID, Prefs().GetInt(pack.productID) + PackDays);
    // The first daily payout comes a full day after the purchase.
    Prefs().SetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED, std::to_string(Now()));

    AddSuperCash(pack.payNow);
    AddBonusBoost();
    // What the player will have had in all; the daily part is paid later.
    const double total = pack.payNow + pack.payDaily * PackDays;
    // The popup names the total and not what was just credited: a pack with 100 now and 20 a day
    // would show 100 + 20 * 15 = 400, though only 100 has been added so far.
    CreateReceiveEffectSuperCash(Format(DATA_TEXT::YOU_BOUGHT_TOTAL, total), total, [this] { ShowBonusBoost(); });
}

const ItemsEntity::Param& DialogSuperShop::BonusBoost() {
    // Returns a reference into the game's data, so the boost tables must hold an x100 entry of
    // five minutes; granting and showing both rely on it.
    return Data().BoostItemDictionary.At(ItemBoostMultiple::x100).At(ItemBoostDuration::Minutex5);
}

void DialogSuperShop::AddBonusBoost() {
    AddItem(BonusBoost().ItemID, false, 1);
}

// Ends each chain of popups: it follows the total for the two super-cash packs, and the second
// popup for the double income.
void DialogSuperShop::ShowBonusBoost() {
    AddItem(BonusBoost().ItemID, true, -1);
}

}  // namespace vosk

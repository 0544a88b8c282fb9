/*
 * Fills one dialog for whichever product is asked for, runs its purchase and grants it. OnShow
 * stores the product's id, clears what the last show left, then fills price, badge and rows from
 * fixed code or from the offer table. The purchase button's callbacks end in onPurchaseSuccess or
 * onPurchaseFail, and both lift the loading overlay and hide the dialog. PurchaseProductItem does
 * the granting and can also be called without a purchase, so it looks the product up by its id
 * again.
 */
#include "services/shop/dialog_iap_content.h"

#include "data/constants/analytic_event.h"
#include "data/constants/iap_package_id.h"
#include "data/data_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "services/shop/dialog_iap_content_item.h"
#include "services/shop/iap_button.h"
#include "services/shop/iap_package_controller.h"
#include "services/shop/offer_look.h"
#include "services/shop/offer_price.h"
#include "shell/analytics.h"
#include "shell/dialogs/super_shop.h"
#include "shell/effects/twinkle.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

using namespace IAP_PACKAGE_ID;

constexpr int StarCount = 10;
// Only for the text of the row; the amount granted is the constant of the same name in
// dialog_super_shop.cpp, and the two have to agree.
constexpr double DoubleIncomeSuperCash = 300;

// These three do without a row in the offer table: OnShow fills them in code, and DialogSuperShop
// grants and reports them.
bool IsSpecial(std::string_view id) {
    return id == X2_CASH_INCOME || id == DAILY_SUPER_CASH_PACKAGE || id == PREMIUM_SUPER_CASH_PACKAGE;
}

/// The boost that comes with each special product: 100x for five minutes.
const Sprite* BonusBoostPicture() {
    return DataUtils::GetItemBoostImage(ItemBoostMultiple::x100, ItemBoostDuration::Minutex5);
}

std::string BonusBoostText() {
    return Format(DATA_TEXT::DIALOG_IAP_BOOST_FACTOR_ITEM, "100", "5m");
}

}  // namespace

void DialogIAPContent::Awake() {
    BaseDialog::Awake();
    const float width = CONST::SCREEN_PIXEL_WIDTH;
    const float height = CONST::SCREEN_PIXEL_HEIGHT;
    for (int star = 0; star < StarCount; ++star) {
        InstantiateTemplate<StarUIEffect>(DATA_RESOURCES::PREFAB::STAR_UI_EFFECT, StarGroup)
            .init({-width / 2, height / 2}, {width, height});
    }
    buttonPurchase->onPurchaseComplete = [this](const StoreProduct& product) { onPurchaseSuccess(product); };
    buttonPurchase->onPurchaseFailed = [this](const StoreProduct& product, Store::FailureReason reason) {
        onPurchaseFail(product, reason);
    };
    // The overlay covers the screen from the tap until the store answers.
    buttonPurchase->GetNode().Get<UIButtonController>()->OnClickCallback = [] { Game().StartLoading(); };
}

void DialogIAPContent::OnShow(const std::string& packageID, SuccessCallback successCallback) {
    BaseDialog::OnShow();
    IAPPackageID = packageID;
    buttonPurchase->productId = packageID;
    SuccessAction = std::move(successCallback);

    // The dialog is reused, so parts that not every product has are switched off first; the
    // branches below switch on what they need.
    TitleOfferText->GetNode().Parent()->SetActive(false);
    SalePercentText->GetNode().Parent()->SetActive(false);
    TextOldPrice->GetNode().SetActive(false);
    BlackOfferChest->GetNode().SetActive(false);
    Analytics().LogEvent(ANALYTIC_EVENT::VIEW_IAP_PACKAGE, "package", packageID);

    const OfferLook* look = OfferLook::Find(packageID);
    if (look) {
        TitleText->SetText(look->title);
        ContentImage->SetSprite(LoadSprite(look->artwork));
    }
    if (packageID == X2_CASH_INCOME) {
        ShowDoubleIncome();
    } else if (packageID == DAILY_SUPER_CASH_PACKAGE) {
        ShowSuperCashPack(MISC_PARAMS::DAILY_SUPER_CASH_EVERY_15DAY, MISC_PARAMS::DAILY_SUPER_CASH_NOW);
    } else if (packageID == PREMIUM_SUPER_CASH_PACKAGE) {
        ShowSuperCashPack(MISC_PARAMS::PREMIUM_SUPER_CASH_EVERY_15DAY, MISC_PARAMS::PREMIUM_SUPER_CASH_NOW);
    } else {
        if (look && look->chest) {
            BlackOfferChest->SetSprite(LoadSprite(look->chest));
            // Has to be active before CreateIAPItemFromData runs, which takes a visible chest as
            // the sign of a black-market offer.
            BlackOfferChest->GetNode().SetActive(true);
        }
        CreateIAPItemFromData(packageID);
    }
    UpdateExpireTimeText();
    // The button stays below the rows.
    buttonPurchase->GetNode().Parent()->SetAsLastSibling();
}

void DialogIAPContent::ShowDoubleIncome() {
    using namespace DATA_RESOURCES;
    SetPrice(OfferValue(X2_CASH_INCOME));
    SetBadge(4);
    // Makes rows 0 to 4 exist, which the indices below rely on.
    CreateIAPContentItems(5);
    auto& rows = DialogIapContentItems;
    rows[0]->SetIconText(CoinStringMultipleCash(), "Double the cash income in all your mines");
    rows[1]->SetPicture(LoadSprite(IMAGE::ICON_IDLE_CASH), "Gain 2x idle cash");
    rows[2]->SetIconText(TEXT_SPRITE::CLOCK, "Purchase will be active forever", TEXT_SPRITE::INFINITY_SIGN);
    rows[3]->SetPicture(LoadSprite(IMAGE::CASH_ICON_LIST[2]),
                        Format(DATA_TEXT::DIALOG_IAP_SUPER_CASH_ITEM, DoubleIncomeSuperCash));
    rows[4]->SetPicture(BonusBoostPicture(), BonusBoostText(), "1");
}

// Shows a pack but grants nothing: the amounts paid are those of DailyPack and PremiumPack in
// dialog_super_shop.cpp, so `daily` and `now` have to match them.
void DialogIAPContent::ShowSuperCashPack(double daily, double now) {
    using namespace DATA_RESOURCES;
    SetPrice(OfferValue(IAPPackageID));
    SetBadge(3);
    CreateIAPContentItems(3);
    auto& rows = DialogIapContentItems;
    rows[0]->SetPicture(LoadSprite(IMAGE::CASH_ICON_LIST.back()),
                        Format(DATA_TEXT::DIALOG_IAP_SUPER_CASH_ITEM_EACH_FOR_15DAY, daily));
    rows[1]->SetPicture(LoadSprite(IMAGE::CASH_ICON_LIST[2]), Format(DATA_TEXT::DIALOG_IAP_SUPER_CASH_ITEM_NOW, now));
    rows[2]->SetPicture(BonusBoostPicture(), BonusBoostText(), "1");
}

void DialogIAPContent::CreateIAPItemFromData(const std::string& packageID) {
    const IAPPackageEntity::Param* row = Data().IAPPackageDictionary.Find(packageID);
    if (!row) return;
    SetBadge(row->XValueAdvance);
    SetPrice(row->IAPCost);

    const bool blackMarket = BlackOfferChest->GetNode().IsActiveSelf();
    if (blackMarket || row->SaleOneTimeOnly) {
        TitleOfferText->SetText(blackMarket ? "Black Market Offer!" : "One Time Only Offer!");
        TitleOfferText->GetNode().Parent()->SetActive(true);
    }

    // The Sunday offer shows, and then sells, what was drawn for this week; the table keeps its own row.
    const IAPPackageEntity::Param* offer = row;
    if (packageID == HAPPY_SUNDAY) {
        // The copy lives in the dialog, because PurchaseProductItem needs the same draw after this
        // call has returned; `offer` points into it.
        sundayOffer_ = *row;
        sundayOffer_->SuperCashGain = Save().PackageSundaySuperCash;
        sundayOffer_->ItemList = Save().PackageHappySundayItem;
        offer = &*sundayOffer_;
    }

    const int items = offer->ItemList.Count();
    // Super cash takes a row of its own after the items: three items and a gain of 200 make four
    // rows, with the cash in row 3; a gain of 0 leaves three.
    const int count = items + (offer->SuperCashGain > 0 ? 1 : 0);
    CreateIAPContentItems(count);
    int index = 0;
    for (const auto& [itemID, amount] : offer->ItemList) {
        DialogIAPContentItem& item = *DialogIapContentItems[index++];
        item.Init(Data().ItemDictionary.At(itemID));
        item.TextAmount->SetText("x " + std::to_string(amount));
    }
    if (offer->SuperCashGain > 0) {
        // Super cash is not in the item list, so an item is made up for Init, which hides the
        // amount and puts the sum into the description.
        DialogIapContentItems[count - 1]->Init(
            {.ItemType = ItemType::AddSuperCash, .SuperCashAmount = offer->SuperCashGain});
    }
}

// Keeps a pool of rows that only grows. Going from five rows to three hides rows 3 and 4; going
// from three to five reuses three and creates two. A hidden row keeps its old content until it is
// filled again.
void DialogIAPContent::CreateIAPContentItems(int count) {
    for (int index = 0; index < count; ++index) {
        if (index == static_cast<int>(DialogIapContentItems.size())) {
            DialogIapContentItems.push_back(&InstantiateTemplate<DialogIAPContentItem>(
                DATA_RESOURCES::PREFAB::DIALOG_IAP_CONTENT_ITEM, ContentGroup));
        }
        DialogIapContentItems[index]->GetNode().SetActive(true);
    }
    for (std::size_t index = count; index < DialogIapContentItems.size(); ++index) {
        DialogIapContentItems[index]->GetNode().SetActive(false);
    }
}

void DialogIAPContent::SetPrice(int dollars) {
    buttonPurchase->GetNode().Get<UIButtonController>()->SetText(PriceLabel(dollars));
}

// 4 gives "4x" with "value" on a second line. The badge itself is the parent node, so that is what
// gets switched on.
void DialogIAPContent::SetBadge(int times) {
    HotText->GetNode().Parent()->SetActive(true);
    HotText->SetText(std::to_string(times) + "x\n<size=30>value");
}

void DialogIAPContent::Update() {
    UpdateExpireTimeText();
}

void DialogIAPContent::UpdateExpireTimeText() {
    // A product without an entry and one with no ticks left both hide the row. Update repeats the
    // check, so the row also goes away when the sale ends while the dialog is open.
    const Ticks* remaining = Game().IAPPackageController->PackageOfferListRemainTime.Find(IAPPackageID);
    const bool onSale = remaining && *remaining > 0;
    OfferExpiresTime->GetNode().Parent()->SetActive(onSale);
    if (onSale) OfferExpiresTime->SetText(NumberFormatter::FormatTimeString(*remaining / TicksPerSecond, true));
}

// Buying.

void DialogIAPContent::onPurchaseSuccess(const StoreProduct& product) {
    Game().StopLoading();
    // The receipt is the player's proof of payment: it goes to the server, never to the log.
    Log("onPurchaseSuccess {}", product.transactionID);
    Log("onPurchaseSuccess {}", buttonPurchase->productId);
    OnHide();

    const std::string packageID = IAPPackageID;
    const IAPPackageEntity::Param* row = Data().IAPPackageDictionary.Find(packageID);
    // Past this line `row` is set for each product that is not special, which the use of
    // `row->IAPCost` below relies on.
    if (!IsSpecial(packageID) && !row) return;
    PurchaseProductItem(packageID, &product);
    // The special products have been reported already, inside the DialogSuperShop calls; doing it
    // here as well would report the sale twice.
    if (!IsSpecial(packageID)) PurchaseProductSuccess(buttonPurchase->productId, product.receipt, row->IAPCost);
    if (SuccessAction) SuccessAction(product);
}

void DialogIAPContent::onPurchaseFail(const StoreProduct& product, Store::FailureReason reason) {
    Game().StopLoading();
    OnHide();
    Log("onPurchaseFail {} --- {}", Store::NameOf(reason), product.transactionID);
}

void DialogIAPContent::PurchaseProductItem(const std::string& packageID, const StoreProduct* product) {
    // The special products leave through these three branches. Their functions record the purchase
    // in PurchasedIAPPackage themselves, so the push_back below is for table offers only.
    if (packageID == X2_CASH_INCOME) return Dialogs().DialogSuperShop<SuperShop>().OnPurchasex2IncomeSuccess(product);
    if (packageID == DAILY_SUPER_CASH_PACKAGE)
        return Dialogs().DialogSuperShop<SuperShop>().OnPurchaseDailySuperCashSuccess(product);
    if (packageID == PREMIUM_SUPER_CASH_PACKAGE) {
        return Dialogs().DialogSuperShop<SuperShop>().OnPurchasePremiumSuperCashSuccess(product);
    }

    const IAPPackageEntity::Param* row = Data().IAPPackageDictionary.Find(packageID);
    if (!row) return;
    // A coupon can come before the offer has been shown; there is no copy then, and the table's
    // own row is granted.
    if (packageID == HAPPY_SUNDAY && sundayOffer_) row = &*sundayOffer_;
    Save().PurchasedIAPPackage.push_back(packageID);
    AddMultiItem(row->ItemList, row->SuperCashGain);
    if (packageID == HAPPY_SUNDAY) Save().PackageSundayPurchased = true;
}

}  // namespace vosk

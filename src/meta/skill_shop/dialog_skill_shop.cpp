/*
 * Runs the skill point shop. Start wires the buttons and subscribes to changes of super cash and
 * skill points; the first OnShow makes the offers, and each showing refreshes them. A change of
 * skill points goes through UpdateData to every offer, while a change of super cash touches only
 * the balance text. Update keeps the big pack's sale line and countdown current.
 */
#include "meta/skill_shop/dialog_skill_shop.h"

#include <algorithm>

#include "data/constants/iap_package_id.h"
#include "engine/text/text.h"
#include "meta/skill_shop/dialog_skill_shop_item.h"
#include "mine/mine_controller.h"
#include "services/shop/dialog_iap_content.h"
#include "services/shop/dialog_super_shop_iap_panel.h"
#include "services/shop/iap_package_controller.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

bool Bought(std::string_view product) {
    return std::ranges::count(Save().PurchasedIAPPackage, product) > 0;
}

}  // namespace

void DialogSkillShop::Start() {
    SetTitle(DATA_TEXT::DIALOG_SKILL_SHOP_TITLE);
    // Without a running mine controller the tap does nothing.
    ButtonOpenSuperShop->OnClickCallback = [] {
        if (Game().MineController.Runs()) Game().MineController->OnClickSuperShop();
    };
    SmallOfferPack->GetNode().SetActive(!Bought(IAP_PACKAGE_ID::SMALL_SKILL_POINT));
    BigOfferPack->GetNode().SetActive(!Bought(IAP_PACKAGE_ID::BIG_SKILL_POINT));
    SmallOfferPack->Button()->OnClickCallback = [] {
        Dialogs().DialogIAPContent().OnShow(IAP_PACKAGE_ID::SMALL_SKILL_POINT);
    };
    BigOfferPack->Button()->OnClickCallback = [] {
        Dialogs().DialogIAPContent().OnShow(IAP_PACKAGE_ID::BIG_SKILL_POINT);
    };
    Game().OnGlobalSuperCashChangeCallback.Add(*this, [this] { OnSuperCashChange(); });
    Game().OnSkillpointChangeCallback.Add(*this, [this] { UpdateData(); });
    // The callback reports later changes only, so the balance is written once by hand; otherwise
    // it would keep the view's "0" until super cash next changed.
    OnSuperCashChange();
}

void DialogSkillShop::OnShow() {
    BaseDialog::OnShow();
    // CreateSkillItems fills both lists together, so testing one is enough to keep later showings
    // from adding the offers again.
    if (DialogSkillShopItemsCash.empty()) CreateSkillItems();
    UpdateData();
}

void DialogSkillShop::OnSuperCashChange() {
    CurrentSuperCash->SetText(NumberFormatter::MinifyFormat(Data().SuperCash()));
}

// Before the first showing both lists are empty, so a change of skill points arriving then does
// nothing.
void DialogSkillShop::UpdateData() {
    for (DialogSkillShopItem* offer : DialogSkillShopItemsCash) offer->UpdateData();
    for (DialogSkillShopItem* offer : DialogSkillShopItemsSuperCash) offer->UpdateData();
}

// The outer loop makes the single offers first. In grids of three columns that gives a row of
// one-point offers, a continent to each column, above a row of ten-point offers.
void DialogSkillShop::CreateSkillItems() {
    for (bool isBuyx10 : {false, true}) {
        for (ContinentType continent : AllContinents) {
            CreateSkillShopItem(continent, isBuyx10, true);
            CreateSkillShopItem(continent, isBuyx10, false);
        }
    }
}

DialogSkillShopItem& DialogSkillShop::CreateSkillShopItem(ContinentType continentType, bool isBuyx10,
                                                          bool buyWithSuperCash) {
    auto& offer = InstantiateTemplate<DialogSkillShopItem>(DATA_RESOURCES::PREFAB::DIALOG_SKILL_SHOP_ITEM);
    offer.Init(continentType, isBuyx10, buyWithSuperCash);
    (buyWithSuperCash ? DialogSkillShopItemsSuperCash : DialogSkillShopItemsCash).push_back(&offer);
    offer.GetNode().SetParent(buyWithSuperCash ? *ShopBuySuperCashContent : *ShopBuyCashContent);
    return offer;
}

void DialogSkillShop::Update() {
    if (Bought(IAP_PACKAGE_ID::BIG_SKILL_POINT)) return;
    // The panel's sale line and countdown show only while its sale runs.
    Node& sale = BigOfferPack->SaleText->GetNode();
    Node& countdown = BigOfferPack->CountdownText->GetNode();
    const Ticks left = Game().IAPPackageController->PackageOfferListRemainTime.Get(IAP_PACKAGE_ID::BIG_SKILL_POINT);
    sale.SetActive(left > 0);
    countdown.SetActive(left > 0);
    if (left > 0) BigOfferPack->CountdownText->SetText(NumberFormatter::FormatTimeString(left / TicksPerSecond, false));
}

}  // namespace vosk

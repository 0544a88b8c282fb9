/*
 * Prices and sells one skill point offer. Init fixes the continent, amount and currency;
 * UpdateData then works out the lock, the cash price and the cap, and OnCashChangeCallback
 * recolours a cash offer as the wallet changes. A tap goes through OnClickBuy, which charges the
 * price shown, to AddSkillPointSuccess, which grants the points.
 */
#include "meta/skill_shop/dialog_skill_shop_item.h"

#include <cmath>

#include "engine/text/text.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

// Must equal the 10 that Amount() returns, or the price would cover a different number of points
// than the purchase grants.
constexpr int TenPoints = 10;

}  // namespace

bool DialogSkillShopItem::IsUnlocked() const {
    // Continents open in order: with 1 saved, indexes 0 and 1 are unlocked and 2 is not.
    return Save().CurrentContinentUnlocked >= Index(ContinentType);
}

void DialogSkillShopItem::Init(vosk::ContinentType continentType, bool isBuyx10, bool buyWithSuperCash) {
    ContinentType = continentType;
    IsBuyx10 = isBuyx10;
    BuyWithSuperCash = buyWithSuperCash;
    ItemText->SetText(DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT[Index(continentType)]);
    // A super cash price is a flat rate times the amount, so it is set once here. A cash price
    // depends on earlier purchases and waits for UpdateData.
    if (buyWithSuperCash) {
        BuyCost->SetCoinType(CoinType::SuperCash);
        BuyCost->SetMoney(MISC_PARAMS::PRICE_SUPER_CASH_SKILL_POINT * Amount(), false, true);
    } else {
        BuyCost->SetCoinType(GetCoinType(continentType));
    }
    UnlockText->SetText(Format(DATA_TEXT::UNLOCK_SKILL_CONTINENT, DATA_TEXT::CONTINENT::LIST[Index(continentType)]));
}

void DialogSkillShopItem::Start() {
    ButtonBuy->OnClickCallback = [this] { OnClickBuy(); };
    Game().OnGlobalCashChangeCallback.Add(*this, [this] { OnCashChangeCallback(); });
}

double DialogSkillShopItem::NextSkillPointCost(int next) const {
    const int bought = Data().SkillPointFromCashByContinent(ContinentType);
    // With 3 points bought for cash, the next one uses exponent 3 and the one two places later
    // exponent 5.
    return MISC_PARAMS::SKILL_POINT_COST_INIT *
           std::pow(MISC_PARAMS::SKILL_POINT_COST_FACTOR, static_cast<double>(bought + next));
}

double DialogSkillShopItem::Next10SkillPointCost() const {
    double total = 0;
    for (int next = 0; next < TenPoints; ++next) total += NextSkillPointCost(next);
    return total;
}

void DialogSkillShopItem::UpdateData() {
    const bool unlocked = IsUnlocked();
    IconLock->SetActive(!unlocked);
    ButtonBuy->GetNode().SetActive(unlocked);
    UnlockText->GetNode().SetActive(!unlocked);
    IconX10->SetActive(unlocked && IsBuyx10);

    if (!BuyWithSuperCash) {
        BuyCost->SetMoney(IsBuyx10 ? Next10SkillPointCost() : NextSkillPointCost(0), true, true);
        OnCashChangeCallback();
    }

    // Reaching the cap exactly is allowed. With a cap of 50 and 45 points held, one more fits, but
    // ten would make 55 and the offer shows MAX; at 40 held, ten still fit.
    IsMaxSkillPoint =
        Data().MaxSkillPointByContinent(ContinentType) < Data().SkillPointNetworthByContinent(ContinentType) + Amount();
    ButtonBuy->SetText(IsMaxSkillPoint ? "MAX" : "Buy");
    if (IsMaxSkillPoint) ButtonBuy->SetButtonColorEnable(false);
    BuyCost->GetNode().SetActive(unlocked && !IsMaxSkillPoint);
}

void DialogSkillShopItem::OnCashChangeCallback() {
    // Start subscribes super cash offers too; continent cash has no bearing on them.
    if (BuyWithSuperCash) return;
    const bool affordable = CheckEnoughCash(BuyCost->Cash, ContinentType);
    BuyCost->SetMoneyColor(affordable);
    ButtonBuy->SetButtonColorEnable(affordable && !IsMaxSkillPoint);
}

void DialogSkillShopItem::OnClickBuy() {
    if (IsMaxSkillPoint) {
        return ShowToast(
            Format(DATA_TEXT::SKILL_POINT_MAX, DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT[Index(ContinentType)]));
    }
    const double price = BuyCost->Cash;
    // Paying with super cash reports success through a callback, while UseCash answers at once, so
    // the points are granted from two places.
    if (BuyWithSuperCash) {
        UseSuperCash(
            price, SpendSuperCashType::PurchaseSkillPoint, [this] { AddSkillPointSuccess(); }, nullptr, this);
    } else if (UseCash(price, ContinentType)) {
        AddSkillPointSuccess();
    }
}

void DialogSkillShopItem::AddSkillPointSuccess() {
    const int amount = Amount();
    // Only points bought for cash raise the cash price. The count goes up before the grant, so a
    // refresh set off by AddSkillPoint already sees the new price.
    if (!BuyWithSuperCash) {
        Data().SetSkillPointFromCashByContinent(Data().SkillPointFromCashByContinent(ContinentType) + amount,
                                                ContinentType);
    }
    if (!IsBuyx10) PlaySound(DATA_RESOURCES::AUDIO::EFFECT_THUEQUANLYTHANHCONG);
    AddSkillPoint(amount, ContinentType, IsBuyx10, &ButtonBuy->GetNode());
}

}  // namespace vosk

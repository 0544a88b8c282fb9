/*
 * Fills a shop row from an item's data: a boost shows a picture and its duration, instant cash
 * shows a text icon and the amount it is worth. Both put their main figure in BoostMultiple.
 */
#include "shell/dialogs/dialog_shop_item.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

// The price is set whatever the type. An item of a third type would have both pictures hidden and
// keep the old BoostMultiple text.
void DialogShopItem::SetParam(const ItemsEntity::Param& param) {
    using namespace DATA_RESOURCES::TEXT_SPRITE;
    const bool isBoost = param.ItemType == ItemType::IncomeFactor;
    const bool isCash = param.ItemType == ItemType::InstantCash;
    ItemIcon->GetNode().SetActive(isBoost);
    BoostDuration->GetNode().SetActive(isBoost);
    InstantCashIcon->GetNode().SetActive(isCash);
    ButtonBuyValue->SetMoney(param.SuperCashCost, false);

    if (isBoost) {
        ItemIcon->SetSprite(BoostPicture(param));
        ItemIcon->SetNativeSize();
        BoostDuration->SetText(Format("{0} {1}", CLOCK, NumberFormatter::FormatTimeString(param.ActiveTimeSeconds)));
        // A factor of 2 reads as 2x followed by the sprite.
        BoostMultiple->SetText(Format("{0}x {1}", param.CompleteIncomeIncreaseFactor, MULTI));
    } else if (isCash) {
        const double cash = CashFromInstantTime(param.InstantCashTime);
        InstantCashIcon->SetText(CoinStringByInstantTime(param.InstantCashTime));
        BoostMultiple->SetText(NumberFormatter::MinifyFormat(cash) + " " + CURRENT_CASH_SPRITE());
    }
}

void DialogShopItem::SetBuyType(bool isBuy) {
    ButtonBuy->GetNode().SetActive(isBuy);
    ButtonUse->GetNode().SetActive(!isBuy);
}

}  // namespace vosk

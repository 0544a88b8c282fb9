/*
 * Builds the card for one shop item, with a framed icon, the super cash gained and a price button,
 * each bound to a field of the item component.
 */
#include "mine_dialogs/shop/dialog_super_shop_item.h"
#include "services/shop/iap_button.h"
#include "shell/ui/kit.h"

namespace vosk {

void DialogSuperShopItem::BuildView(Node& root) {
    using namespace ui;
    auto& item = root.Add<DialogSuperShopItem>();
    // The button view also carries the IAPButton that `iapButton` is bound to below.
    View price = PushButton(Tone::Green, Outlined({}, Normal).As(FIELD(item.BuyValue))).Height(100).Add<IAPButton>();
    Box({
            Showcase({Icon({}, 176).As(FIELD(item.CashIcon))}, 184).Span(Top, -16),
            Coin(CoinType::SuperCash, Large).Span(Top, -208, 16).As(FIELD(item.SuperCashGain)),
            price.Span(Bottom, 24, 16).As(FIELD(item.iapButton)),
        })
        .Backed("card")
        .Size(272, 400)
        .Onto(root);
}

}  // namespace vosk

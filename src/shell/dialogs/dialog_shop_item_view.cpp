/*
 * Lays out the shop row as a card, with the showcase at the top, two lines of terms below it and a
 * button at the bottom. The views are bound to the fields that SetParam and SetBuyType work on.
 */
#include "shell/dialogs/dialog_shop_item.h"
#include "shell/ui/kit.h"

namespace vosk {

void DialogShopItem::BuildView(Node& root) {
    using namespace ui;
    auto& item = root.Add<DialogShopItem>();
    constexpr float ButtonRise = 24;
    constexpr float ButtonMargin = 16;

    // Both share the showcase; SetParam leaves at most one of them active.
    const Views goods{
        Picture({}).Scale(0.9F).As(FIELD(item.ItemIcon)),
        Outlined({}, 128).Size(232, 176).As(FIELD(item.InstantCashIcon)),
    };
    View terms = Column({
        Outlined({}, Normal).As(FIELD(item.BoostMultiple)),
        Label({}, Small).As(FIELD(item.BoostDuration)),
    });
    View use = PushButton(
        Tone::Gold,
        Column({Outlined("Use", Small), Outlined({}, Smallest).As(FIELD(item.ButtonUseTextRemain))}).Spacing(-4));
    View buy = PushButton(Tone::Green, Coin(CoinType::SuperCash).As(FIELD(item.ButtonBuyValue)));

    // Buy and use take the same place, so use starts hidden and SetBuyType swaps them.
    Box({
            Showcase(goods, 176).Span(Top, -12),
            terms.Spacing(0).Height(88).Span(Top, -184, ButtonMargin),
            buy.Height(100).Span(Bottom, ButtonRise, ButtonMargin).As(FIELD(item.ButtonBuy)),
            use.Height(100).Span(Bottom, ButtonRise, ButtonMargin).As(FIELD(item.ButtonUse)).Hidden(),
        })
        .Backed("card")
        .Size(272, 400)
        .Onto(root);
}

}  // namespace vosk

/*
 * Builds the card of one skill point offer: a box with the point's icon above a box with the price
 * and the Buy button. The pieces for the locked and unlocked states are all made here, sharing the
 * same space, and DialogSkillShopItem::UpdateData picks which are shown. Init supplies the icon
 * and the unlock text.
 */
#include "meta/skill_shop/dialog_skill_shop_item.h"
#include "shell/ui/kit.h"

namespace vosk {

void DialogSkillShopItem::BuildView(Node& root) {
    using namespace ui;
    auto& offer = root.Add<DialogSkillShopItem>();
    // Everything stands inside the card's padding, so that the Buy button keeps the card's edge in view.
    constexpr float Card = 264;
    constexpr float Padding = 16;
    // 264 less 16 on each side leaves 232 for the price, the button and the unlock text.
    constexpr float Inside = Card - 2 * Padding;
    Column({
               Box({
                       Outlined({}, 120).Over(Center).As(FIELD(offer.ItemText)),
                       Outlined("x10", Large).Tint(Sunny).Over(BottomRight, {-52, 34}).As(FIELD(offer.IconX10)),
                       Icon("lock", 104).Over(Center).As(FIELD(offer.IconLock)),
                   })
                   .Height(176),
               Box({
                       Coin(CoinType::Cash, Small).Width(Inside).Over(Top, {0, -24}).As(FIELD(offer.BuyCost)),
                       TextButton("Buy", Tone::Green, Normal)
                           .Size(Inside, 104)
                           .Over(Bottom, {0, 36})
                           .As(FIELD(offer.ButtonBuy)),
                       Paragraph({}, Small).Width(Inside).Over(Center).As(FIELD(offer.UnlockText)),
                   })
                   .Height(176),
           })
        .Backed("card")
        .Padding(Padding, Padding)
        .Spacing(0)
        .Width(Card)
        .Onto(root);
}

}  // namespace vosk

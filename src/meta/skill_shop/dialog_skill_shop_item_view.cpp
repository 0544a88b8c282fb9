#include "meta/skill_shop/dialog_skill_shop_item.h"
#include "shell/ui/kit.h"

namespace vosk {

void DialogSkillShopItem::BuildView(Node& root) {
    using namespace ui;
    auto& offer = root.Add<DialogSkillShopItem>();
    Column({
               Box({
                       Outlined({}, 120).Over(Center).As(FIELD(offer.ItemText)),
                       Outlined("x10", Large).Tint(Sunny).Over(BottomRight, {-52, 34}).As(FIELD(offer.IconX10)),
                       Icon("lock", 104).Over(Center).As(FIELD(offer.IconLock)),
                   })
                   .Height(176),
               Box({
                       Coin(CoinType::Cash, Small).Width(256).Over(Top, {0, -24}).As(FIELD(offer.BuyCost)),
                       TextButton("Buy", Tone::Green, Normal)
                           .Size(256, 104)
                           .Over(Bottom, {0, 8})
                           .As(FIELD(offer.ButtonBuy)),
                       Paragraph({}, Small).Width(264).Over(Center).As(FIELD(offer.UnlockText)),
                   })
                   .Height(176),
           })
        .Backed("card")
        .Padding(16, 16)
        .Spacing(0)
        .Width(304)
        .Onto(root);
}

}  // namespace vosk

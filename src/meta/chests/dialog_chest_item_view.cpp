#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "meta/chests/dialog_chest_item.h"
#include "shell/ui/kit.h"

namespace vosk {

ui::View DialogChestItem::Item(vosk::ChestType chestType) {
    using namespace ui;
    return View(std::string("DialogChestItem") + NameOf(chestType)).Do([chestType](Node& root) {
        auto& item = root.Add<DialogChestItem>();
        item.ChestType = chestType;
        const int type = Index(chestType);
        Column({
                   Outlined(std::string(DATA_TEXT::COLLECTIBLES::LIST[type]) + " Chest", Normal).Width(232),
                   Icon(DATA_RESOURCES::IMAGE::CHEST_LIST[type], 200),
                   PriceButton(Outlined("Buy", Small), Coin(CoinType::SuperCash, Normal).As(FIELD(item.ChestPrice)))
                       .Width(232)
                       .As(FIELD(item.ButtonBuy)),
               })
            .Across(Align::Center)
            .Spacing(8)
            .Padding(16, 20)
            .Backed("card")
            .Width(264)
            .Onto(root);
    });
}

}  // namespace vosk

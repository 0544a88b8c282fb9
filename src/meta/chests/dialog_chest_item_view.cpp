/*
 * Builds the card that offers a kind of chest: name, picture and price button in a column.
 */
#include <algorithm>

#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "meta/chests/dialog_chest_item.h"
#include "shell/ui/kit.h"

namespace vosk {

ui::View DialogChestItem::Item(vosk::ChestType chestType, float width) {
    using namespace ui;
    // The builder captures by value, since it may run after this function has returned.
    return View(std::string("DialogChestItem") + NameOf(chestType)).Do([chestType, width](Node& root) {
        auto& item = root.Add<DialogChestItem>();
        item.ChestType = chestType;
        const int type = Index(chestType);
        // At width 264 the picture is 200 and the button 232; at 400 they reach their limits of
        // 240 and 320.
        Column({
                   Outlined(std::string(DATA_TEXT::COLLECTIBLES::LIST[type]) + " Chest", Normal).Width(width - 32),
                   Icon(DATA_RESOURCES::IMAGE::CHEST_LIST[type], std::min(200 * width / 264, 240.0F)),
                   PriceButton(Outlined("Buy", Small), Coin(CoinType::SuperCash, Normal).As(FIELD(item.ChestPrice)))
                       .Width(std::min(width - 32, 320.0F))
                       .As(FIELD(item.ButtonBuy)),
               })
            .Across(Align::Center)
            .Spacing(8)
            .Padding(16, 20)
            .Backed("card")
            .Width(width)
            .Onto(root);
    });
}

}  // namespace vosk

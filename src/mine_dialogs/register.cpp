#include "shell/register.h"

#include "data/constants/data_resources.h"
#include "mine_dialogs/boosts/dialog_shop_item.h"

namespace vosk {

void RegisterMineDialogs([[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // Managers, upgrades and boosts.
    templates.Register(DIALOG_SHOP_ITEM, DialogShopItem::BuildView);

    // Tutorial and settings.
}

}  // namespace vosk

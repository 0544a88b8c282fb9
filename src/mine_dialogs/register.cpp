/*
 * Ties each dialog and list row of the mine to its prefab key by handing the matching BuildView to
 * the template registry. Code that needs one then asks for it by key, as the shaft overview does
 * for its manager rows.
 */
#include "mine_dialogs/register.h"

#include "data/constants/data_resources.h"
#include "mine_dialogs/boosts/dialog_boost_overview.h"
#include "mine_dialogs/boosts/dialog_shop.h"
#include "mine_dialogs/boosts/dialog_x2_ad_boost.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/managers/dialog_manager_sell.h"
#include "mine_dialogs/overview/dialog_mine_overview.h"
#include "mine_dialogs/settings/dialog_setting.h"
#include "mine_dialogs/settings/dialog_setting_statistic.h"
#include "mine_dialogs/shop/dialog_super_shop.h"
#include "mine_dialogs/shop/dialog_super_shop_item.h"
#include "mine_dialogs/upgrade/dialog_upgrade.h"
#include "mine_dialogs/upgrade/dialog_upgrade_item.h"
#include "shell/dialogs/dialog_shop_item.h"

namespace vosk {

// Only the functions are passed on and none is called here, so no node is built by registering. A
// new dialog needs its own line, with the same key that is used to instantiate it.
void RegisterMineDialogs(Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // Managers, upgrades and boosts.
    templates.Register(DIALOG_MANAGER, DialogManager::BuildView);
    // Rows are registered like whole dialogs because they are instantiated separately, one for
    // each entry of a list.
    templates.Register(DIALOG_MANAGER_ITEM, DialogManagerItem::BuildView);
    templates.Register(DIALOG_MANAGER_SELL, DialogManagerSell::BuildView);
    templates.Register(DIALOG_MINE_OVERVIEW, DialogMineOverview::BuildView);
    templates.Register(DIALOG_UPGRADE, DialogUpgrade::BuildView);
    templates.Register(DIALOG_UPGRADE_ITEM, DialogUpgradeItem::BuildView);
    templates.Register(DIALOG_SHOP, DialogShop::BuildView);
    templates.Register(DIALOG_BOOST_OVERVIEW, DialogBoostOverview::BuildView);
    // This row comes from the shell's dialogs, unlike its neighbours, but is registered with them.
    templates.Register(DIALOG_SHOP_ITEM, DialogShopItem::BuildView);
    templates.Register(DIALOG_x2_AD_BOOST, Dialogx2AdBoost::BuildView);

    // The shop of super cash, chests and skill points.
    templates.Register(DIALOG_SUPER_SHOP, DialogSuperShop::BuildView);
    templates.Register(DIALOG_SUPER_SHOP_ITEM, DialogSuperShopItem::BuildView);

    // Settings.
    templates.Register(DIALOG_SETTING, DialogSetting::BuildView);
    templates.Register(DIALOG_SETTING_STATISTIC, DialogSettingStatistic::BuildView);
}

}  // namespace vosk

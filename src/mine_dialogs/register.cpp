#include "shell/register.h"

#include "data/constants/data_resources.h"
#include "mine_dialogs/boosts/dialog_boost_overview.h"
#include "mine_dialogs/boosts/dialog_shop.h"
#include "mine_dialogs/boosts/dialog_shop_item.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/managers/dialog_manager_sell.h"
#include "mine_dialogs/overview/dialog_mine_overview.h"
#include "mine_dialogs/settings/dialog_setting.h"
#include "mine_dialogs/settings/dialog_setting_statistic.h"
#include "mine_dialogs/tutorial/tutorial_arrow_controller.h"
#include "mine_dialogs/upgrade/dialog_upgrade.h"
#include "mine_dialogs/upgrade/dialog_upgrade_item.h"

namespace vosk {

void RegisterMineDialogs([[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // Managers, upgrades and boosts.
    templates.Register(DIALOG_MANAGER, DialogManager::BuildView);
    templates.Register(DIALOG_MANAGER_ITEM, DialogManagerItem::BuildView);
    templates.Register(DIALOG_MANAGER_SELL, DialogManagerSell::BuildView);
    templates.Register(DIALOG_MINE_OVERVIEW, DialogMineOverview::BuildView);
    templates.Register(DIALOG_UPGRADE, DialogUpgrade::BuildView);
    templates.Register(DIALOG_UPGRADE_ITEM, DialogUpgradeItem::BuildView);
    templates.Register(DIALOG_SHOP, DialogShop::BuildView);
    templates.Register(DIALOG_BOOST_OVERVIEW, DialogBoostOverview::BuildView);
    templates.Register(DIALOG_SHOP_ITEM, DialogShopItem::BuildView);

    // Tutorial and settings.
    templates.Register(TUTORIAL_ARROW, TutorialArrowController::BuildView);
    templates.Register(TUTORIAL_ARROW_UI, TutorialArrowUIController::BuildView);
    templates.Register(DIALOG_SETTING, DialogSetting::BuildView);
    templates.Register(DIALOG_SETTING_STATISTIC, DialogSettingStatistic::BuildView);
}

}  // namespace vosk

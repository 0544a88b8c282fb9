/*
 * Ties the names of the meta screens to the functions that build them: one scene for the world
 * map, and templates for the dialogs, side bar contents and smaller pieces. Functions are handed
 * over, not called, so registering builds no view. Code that makes a view later asks for it by the
 * same constant, which is why this has to run before the first of them is wanted.
 */
#include "meta/register.h"

#include "data/constants/data_resources.h"
#include "data/constants/scene.h"
#include "meta/chests/dialog_chest_confirm.h"
#include "meta/chests/dialog_chest_shop.h"
#include "meta/chests/open_chest.h"
#include "meta/daily_reward/dialog_daily_reward.h"
#include "meta/expedition/dialog_exp_info.h"
#include "meta/expedition/dialog_expedition_boost.h"
#include "meta/expedition/expedition.h"
#include "meta/expedition/expedition_component.h"
#include "meta/expedition/expedition_detail.h"
#include "meta/expedition/expedition_item_component.h"
#include "meta/idle_cash/dialog_idle_cash.h"
#include "meta/laboratory/dialog_reset_skill.h"
#include "meta/laboratory/research_laboratory.h"
#include "meta/prestige/dialog_prestige.h"
#include "meta/skill_shop/dialog_skill_shop.h"
#include "meta/skill_shop/dialog_skill_shop_item.h"
#include "meta/workshop/dialog_ws_info.h"
#include "meta/workshop/work_shop.h"
#include "meta/workshop/worker_card.h"
#include "meta/world_map/side_bar_collect_content.h"
#include "meta/world_map/side_bar_prestige_content.h"
#include "meta/world_map/world_map_controller.h"

namespace vosk {

void RegisterMeta([[maybe_unused]] SceneManager& scenes, [[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // World map, prestige and expeditions.
    scenes.Register(SCENE::WORLDMAP,
                    [](Node& scene) { WorldMapController::BuildView(scene.AddChild("WorldMapController")); });
    // A template's builder fills the root node it is given, so the function is passed as it
    // stands. The scene above needs its lambda to add a child node for the controller first.
    templates.Register(SIDE_BAR_COLLECT_CONTENT, SideBarCollectContent::BuildView);
    templates.Register(SIDE_BAR_PRESTIGE_CONTENT, SideBarPrestigeContent::BuildView);
    templates.Register(DIALOG_PRESTIGE, DialogPrestige::BuildView);

    // Expeditions.
    templates.Register(EXPEDITION, Expedition::BuildView);
    templates.Register(EXPEDITION_DETAIL, ExpeditionDetail::BuildView);
    templates.Register(DIALOG_EXPEDITION_BOOST, DialogExpeditionBoost::BuildView);
    templates.Register(DIALOG_EXP_INFO, DialogExpInfo::BuildView);
    templates.Register(EXPEDITION_COMPONENT, ExpeditionComponent::BuildView);
    templates.Register(EXPEDITION_ITEM_COMPONENT, ExpeditionItemComponent::BuildView);

    // Laboratory.
    templates.Register(RESEARCH_LABORATORY, ResearchLaboratory::BuildView);
    templates.Register(DIALOG_RESET_SKILL, DialogResetSkill::BuildView);
    templates.Register(DIALOG_SKILL_SHOP, DialogSkillShop::BuildView);
    // DialogSkillShop makes its offers from this entry when it is first shown, so the shop depends
    // on two registrations, its own and this one.
    templates.Register(DIALOG_SKILL_SHOP_ITEM, DialogSkillShopItem::BuildView);

    // Chests and the workshop.
    templates.Register(OPENCHEST, OpenChest::BuildView);
    templates.Register(WORKSHOP, WorkShop::BuildView);
    templates.Register(DIALOG_WS_INFO, DialogWSInfo::BuildView);
    // The workshop's boards call WorkerCard::BuildView directly, so changing this entry alone does
    // not change the cards on them.
    templates.Register(WORKER_CARD, WorkerCard::BuildView);
    templates.Register(DIALOG_CHEST_SHOP, DialogChestShop::BuildView);
    templates.Register(DIALOG_CHEST_CONFIRM, DialogChestConfirm::BuildView);

    // Rewards for coming back.
    templates.Register(DIALOG_IDLE_CASH, DialogIdleCash::BuildView);
    templates.Register(DIALOG_DAILY_REWARD, DialogDailyReward::BuildView);
}

}  // namespace vosk

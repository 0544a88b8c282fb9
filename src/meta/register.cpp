#include "shell/register.h"

#include "data/constants/data_resources.h"
#include "data/constants/scene.h"
#include "meta/chests/open_chest.h"
#include "meta/laboratory/dialog_reset_skill.h"
#include "meta/laboratory/research_laboratory.h"
#include "meta/prestige/dialog_prestige.h"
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
    templates.Register(SIDE_BAR_COLLECT_CONTENT, SideBarCollectContent::BuildView);
    templates.Register(SIDE_BAR_PRESTIGE_CONTENT, SideBarPrestigeContent::BuildView);
    templates.Register(DIALOG_PRESTIGE, DialogPrestige::BuildView);

    // Laboratory.
    templates.Register(RESEARCH_LABORATORY, ResearchLaboratory::BuildView);
    templates.Register(DIALOG_RESET_SKILL, DialogResetSkill::BuildView);

    // Chests and the workshop.
    templates.Register(OPENCHEST, OpenChest::BuildView);
    templates.Register(WORKSHOP, WorkShop::BuildView);
    templates.Register(DIALOG_WS_INFO, DialogWSInfo::BuildView);
    templates.Register(WORKER_CARD, WorkerCard::BuildView);

    // Rewards for coming back.
}

}  // namespace vosk

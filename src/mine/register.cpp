/*
 * Ties the mine's scene and its templates to the BuildView functions that fill them, so that other
 * code can make them by name alone. RegisterMine builds no view itself.
 */
#include "mine/register.h"

#include "data/constants/data_resources.h"
#include "data/constants/scene.h"
#include "mine/mine_controller.h"
#include "mine/scenery/tier_background_controller.h"
#include "mine/scenery/tier_mile_stone_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/shafts/corridor_worker_controller.h"
#include "mine/warehouse/ground_worker_controller.h"

namespace vosk {

void RegisterMine(SceneManager& scenes, Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    scenes.Register(SCENE::MINE, MineController::BuildView);

    // Scenery.
    templates.Register(TIER_BACKGROUND, TierBackgroundController::BuildView);
    // UndergroundController makes its tiers and barrier rocks by name as it starts, so this entry
    // and the one above must be in place before a mine opens.
    templates.Register(TIER_MILESTONE, TierMileStoneController::BuildView);

    // Stations.
    templates.Register(CORRIDOR_LEVEL, CorridorLevelController::BuildView);
    templates.Register(CORRIDOR_WORKER, CorridorWorkerController::BuildView);
    templates.Register(GROUND_WORKER, GroundWorkerController::BuildView);
}

}  // namespace vosk

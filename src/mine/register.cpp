#include "shell/register.h"

#include "data/constants/data_resources.h"
#include "data/constants/scene.h"
#include "mine/mine_controller.h"
#include "mine/scenery/tier_background_controller.h"
#include "mine/scenery/tier_mile_stone_controller.h"

namespace vosk {

void RegisterMine(SceneManager& scenes, Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    scenes.Register(SCENE::MINE, MineController::BuildView);

    // Scenery.
    templates.Register(TIER_BACKGROUND, TierBackgroundController::BuildView);
    templates.Register(TIER_MILESTONE, TierMileStoneController::BuildView);

    // Stations.
}

}  // namespace vosk

#include "shell/register.h"

#include "data/constants/data_resources.h"
#include "data/constants/scene.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/shafts/corridor_worker_controller.h"
#include "mine/warehouse/ground_worker_controller.h"

namespace vosk {

void RegisterMine([[maybe_unused]] SceneManager& scenes, [[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    scenes.Register(SCENE::MINE, [](Node&) {});

    // Scenery.

    // Stations.
    templates.Register(CORRIDOR_LEVEL, CorridorLevelController::BuildView);
    templates.Register(CORRIDOR_WORKER, CorridorWorkerController::BuildView);
    templates.Register(GROUND_WORKER, GroundWorkerController::BuildView);
}

}  // namespace vosk

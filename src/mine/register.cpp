#include "shell/register.h"

#include "data/constants/data_resources.h"
#include "data/constants/scene.h"

namespace vosk {

void RegisterMine([[maybe_unused]] SceneManager& scenes, [[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    scenes.Register(SCENE::MINE, [](Node&) {});

    // Scenery.

    // Stations.
}

}  // namespace vosk

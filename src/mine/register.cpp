#include "shell/register.h"

#include "data/data_resources.h"
#include "data/scene.h"

namespace vosk {

void RegisterMine([[maybe_unused]] SceneManager& scenes, [[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    scenes.Register(SCENE::MINE, [](Node&) {});

    // Scenery.

    // Stations.
}

}  // namespace vosk

#include "shell/register.h"

#include "data/constants/data_resources.h"

namespace vosk {

void RegisterMeta([[maybe_unused]] SceneManager& scenes, [[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // World map, prestige and expeditions.

    // Laboratory, chests and workshop.

    // Rewards for coming back.
}

}  // namespace vosk

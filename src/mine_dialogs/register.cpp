#include "shell/register.h"

#include "data/constants/data_resources.h"

namespace vosk {

void RegisterMineDialogs([[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // Managers, upgrades and boosts.

    // Tutorial and settings.
}

}  // namespace vosk

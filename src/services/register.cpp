#include "shell/register.h"

#include "data/constants/data_resources.h"

namespace vosk {

void RegisterServices([[maybe_unused]] Templates& templates) {
    using namespace DATA_RESOURCES::PREFAB;

    // Server, friends and rating.

    // Ads, shop and offers.
}

}  // namespace vosk

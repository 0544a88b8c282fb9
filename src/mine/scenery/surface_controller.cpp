/*
 * Dresses the surface for the current continent as it wakes: the view leaves five renderers
 * without a sprite, and Awake fills them and switches the scenery that belongs to one continent.
 */
#include "mine/scenery/surface_controller.h"

#include "data/constants/data_resources.h"
#include "engine/world/sprite_renderer.h"
#include "mine/scenery/sand_controller.h"
#include "mine/scenery/sun_controller.h"

namespace vosk {

void SurfaceController::Awake() {
    BaseMineController::Awake();
    using namespace DATA_RESOURCES::IMAGE;
    const ContinentType continent = CurrentContinent();
    Background->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_BACKGROUND(continent)));
    // CloudController::Start measures this sprite to work out its drift, so it must be set by
    // then.
    Cloud->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_CLOUD(continent)));
    ElevatorHouse->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_ELEVATOR_HOUSE(continent)));
    WareHouse->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_WAREHOUSE(continent)));
    Grass->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_BACKGROUND_GRASS(continent)));

    // The desert's clouds and sun go together; on a continent that is neither Sand nor Sakura all
    // three nodes are off.
    SandController->GetNode().SetActive(continent == ContinentType::Sand);
    SunController->GetNode().SetActive(continent == ContinentType::Sand);
    SakuraFalling->SetActive(continent == ContinentType::Sakura);
}

}  // namespace vosk

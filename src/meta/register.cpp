#include "shell/register.h"

#include "data/constants/data_resources.h"
#include "data/constants/scene.h"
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

    // Laboratory, chests and workshop.

    // Rewards for coming back.
}

}  // namespace vosk

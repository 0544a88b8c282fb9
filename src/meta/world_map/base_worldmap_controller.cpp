/*
 * Finds the map's root on first use and keeps it, searching again whenever the kept reference is
 * empty.
 */
#include "meta/world_map/base_worldmap_controller.h"

#include "engine/scene/scene_manager.h"
#include "meta/world_map/world_map_controller.h"

namespace vosk {

WorldMapController* BaseWorldmapController::WorldMapController() const {
    if (!_worldMapController) _worldMapController = Scenes().Find<vosk::WorldMapController>();
    return _worldMapController;
}

}  // namespace vosk

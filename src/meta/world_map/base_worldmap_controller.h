#pragma once

#include "shell/base_controller.h"

namespace vosk {

class WorldMapController;

/// The base of every piece of the scene "WorldMap", which reaches the map's root through it.
class BaseWorldmapController : public BaseController {
public:
    /// Null while no map is loaded.
    vosk::WorldMapController* WorldMapController() const;

private:
    mutable Ref<vosk::WorldMapController> _worldMapController;
};

}  // namespace vosk

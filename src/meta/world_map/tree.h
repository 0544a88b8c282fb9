#pragma once

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

/// A palm or a tree on an islet of the map: scenery that wakes with the map like any of its pieces.
class Tree : public BaseWorldmapController {
public:
    Image* tree = nullptr;
};

}  // namespace vosk

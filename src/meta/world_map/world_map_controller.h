#pragma once

#include <vector>

#include "shell/base_controller.h"

namespace vosk {

class AreaInMap;

/// The root of the scene "WorldMap".
class WorldMapController : public BaseController {
public:
    std::vector<AreaInMap*> AreaInMaps;  ///< By mine order.
};

}  // namespace vosk

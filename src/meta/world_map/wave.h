#pragma once

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

/// A swell on the sea that grows and fades, again and again.
class Wave : public BaseWorldmapController {
protected:
    void Start() override;

private:
    Routine Swell();

    Image* image = nullptr;
    float timeScale = 1.5F;  ///< Seconds of the present swell.
};

}  // namespace vosk

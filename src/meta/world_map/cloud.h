#pragma once

#include "shell/prelude.h"

namespace vosk {

/// A cloud that drifts across the map from right to left, again and again, at a random height and size.
class Cloud : public Component {
public:
    int widthMap = 1400;   ///< Of the stretch that it crosses, in canvas pixels.
    int heightMap = 1920;  ///< Of the band in which it may fly.

protected:
    void Start() override;

private:
    Routine Drift();

    Image* image = nullptr;
};

}  // namespace vosk

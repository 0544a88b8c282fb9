#pragma once

#include "shell/prelude.h"

namespace vosk {

/// Darkens the screen around a tutorial's target.
class SpotlightController : public Component {
public:
    bool isShowing = false;
};

}  // namespace vosk

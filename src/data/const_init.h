#pragma once

#include "engine/scene/component.h"

namespace vosk {

/// Measures the screen into `CONST`. It must wake before anything reads those values.
class ConstInit : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace vosk

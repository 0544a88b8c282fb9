#pragma once

#include "engine/core/listeners.h"

namespace vosk {

/// What a tap does, on a screen button and on a button in the world alike.
struct ButtonAction {
    /// When set it runs in place of the action. An ad-gated button shows its video here, and runs the action itself.
    engine::Callback OnClickSuccess;
    engine::Callback OnClickCallback;

    void RunAction() const { engine::Run(OnClickSuccess ? OnClickSuccess : OnClickCallback); }
};

}  // namespace vosk

#pragma once

#include "shell/base_controller.h"

namespace vosk {

class MineController;

/// The base of everything in the scene "Mine", which reaches the scene's root through it.
class BaseMineController : public BaseController {
public:
    /// The root may not have woken yet.
    vosk::MineController& MineController() const;

private:
    mutable Ref<vosk::MineController> _mineController;
};

}  // namespace vosk

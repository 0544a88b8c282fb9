#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Deals the cards of chests, and the free chests.
class ChestController : public BaseController {
public:
    /// After a paid-out video, once the workshop is open: perhaps a chest, less likely the more were won since the
    /// last daily chests.
    void GenerateWatchAdChest();
};

}  // namespace vosk

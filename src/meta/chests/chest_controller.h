#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Deals the cards of chests, and the free chests.
class ChestController : public BaseController {
public:
};

}  // namespace vosk

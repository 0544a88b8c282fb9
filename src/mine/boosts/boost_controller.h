#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// The running income boosts.
class BoostController : public BaseController {
public:
};

}  // namespace vosk

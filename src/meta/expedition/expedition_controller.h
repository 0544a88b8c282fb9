#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Offers expeditions and follows the one under way.
class ExpeditionController : public BaseController {
public:
};

}  // namespace vosk

#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Sums up what the laboratory's skills do.
class SkillController : public BaseController {
public:
};

}  // namespace vosk

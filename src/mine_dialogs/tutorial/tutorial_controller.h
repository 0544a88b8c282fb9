#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Shows the new player where to tap.
class TutorialController : public BaseController {
public:
};

}  // namespace vosk

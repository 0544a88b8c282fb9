#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// The story slides. With a `static void BuildView(Node&)` the game controller builds its looks too.
class UIStoryController : public BaseController {
public:
};

}  // namespace vosk

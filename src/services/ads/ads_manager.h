#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Shows rewarded videos from three networks.
class AdsManager : public BaseController {
public:
};

}  // namespace vosk

#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// One offer of skill points.
class DialogSkillShopItem : public BaseController {
public:
    Text* ItemText = nullptr;
    bool IsBuyx10 = false;
};

}  // namespace vosk

#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// A row that sells skill points, as the purchase's confirmation reads it.
class SkillPointOffer : public BaseController {
public:
    Text* ItemText = nullptr;  ///< The continent's skill-point icon.
    bool IsBuyx10 = false;
};

}  // namespace vosk

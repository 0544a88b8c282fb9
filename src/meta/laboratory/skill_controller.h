#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Sums up what the laboratory's skills do.
class SkillController : public BaseController {
public:
    // Percentages of the owned skills; 0 without them.
    double AdBoostx2Factor = 0;
    double AdSingleBoostx2Duration = 0;
    double AdMaxBoostx2Duration = 0;
    double RockUnlockDurationReduction = 0;
    double RockUnlockCostReduction = 0;

    /// What a video's boost multiplies income by.
    double AdCurrentx2BoostFactor() const { return (1 + AdBoostx2Factor / 100) * 2; }
};

}  // namespace vosk

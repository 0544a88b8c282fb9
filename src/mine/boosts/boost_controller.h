#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// The running income boosts.
class BoostController : public BaseController {
public:
    /// Seconds that one video adds to a mine's x2 ad boost: four hours, lengthened by the laboratory.
    static double AdBoostx2SingleDuration();
    /// Seconds that a mine's x2 ad boost may reach beyond now: 32 hours, lengthened by the laboratory.
    static double AdBoostx2MaxDuration();
    /// Lengthens the x2 ad boost of the mine of that order by one video, starting now when none runs.
    static void MineAdBoostx2(int mineOrder);
};

}  // namespace vosk

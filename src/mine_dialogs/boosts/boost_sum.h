#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/wall_clock.h"

namespace vosk {

/// The running income multipliers, written out as a sum in three columns whose lines align.
struct BoostSum {
    /// The figures of one moment.
    struct Figures {
        bool HaveBoost = false;
        std::vector<std::pair<double, engine::Ticks>> Items;  ///< Each running item's factor, with its time left.
        double ItemFactor = 1;                                ///< Their sum; 1 while none runs.
        double PermanentFactor = 2;
        engine::Ticks AdRemainTime = 0;
        double AdFactor = 1;     ///< While the ad boost runs, else 1.
        double OneAdFactor = 2;  ///< What one video's boost gives.
    };

    static BoostSum Of(const Figures& figures);

    std::string Left;    ///< The operators.
    std::string Middle;  ///< The factors.
    std::string Right;   ///< The times left.
};

}  // namespace vosk

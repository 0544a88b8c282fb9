#pragma once

#include <functional>

#include "engine/core/service.h"

namespace vosk {

/// The two things that the economy asks of the running game, which provides this. Without it both counts are 0.
struct EconomyQueries {
    static int FriendCount() { return Ask(&EconomyQueries::friendCount); }
    static int OpenMineShaftCount() { return Ask(&EconomyQueries::openMineShaftCount); }

    std::function<int()> friendCount;
    std::function<int()> openMineShaftCount;  ///< The bought shafts of the mine on the screen.

private:
    static int Ask(std::function<int()> EconomyQueries::*query) {
        const EconomyQueries* queries = engine::Provide<EconomyQueries>::Current();
        return queries && queries->*query ? (queries->*query)() : 0;
    }
};

}  // namespace vosk

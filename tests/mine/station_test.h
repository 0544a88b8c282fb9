#pragma once

#include <string>
#include <string_view>

#include "support/game_test.h"

namespace vosk {

/// A veteran's first mine, saved as `mine` (the fields of a `MineSavegame`, as JSON), open on the screen.
inline std::string OpenMine(std::string_view mine) {
    return "include _veteran.play\n set-state /Mines/0 {\"ContinentIndex\":0,\"MineIndex\":0," + std::string(mine) +
           "}\n start\n wait 0.5";
}

}  // namespace vosk

#pragma once

namespace vosk {

/// Registers every scene and template of the game with the running engine.
void RegisterGame();

}  // namespace vosk

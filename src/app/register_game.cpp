#include "app/register_game.h"

namespace vosk {

void RegisterGame() {}

}  // namespace vosk

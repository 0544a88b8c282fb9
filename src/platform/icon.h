#pragma once

#include "platform/surface.h"

namespace vosk {

namespace engine {
class Assets;
}

/// The game's icon, cut out of its atlas, with alpha as a desktop expects it. Null when there is none.
Surface LoadIcon(const engine::Assets& assets);

}  // namespace vosk

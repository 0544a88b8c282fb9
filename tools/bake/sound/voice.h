#pragma once

#include "bake/sound/clip.h"
#include "bake/sound/score.h"
#include "engine/core/random.h"

namespace vosk::bake {

/// One note from its start until it has died away.
Samples PlayNote(const Instrument& instrument, const Note& note, engine::Random& random);

}  // namespace vosk::bake

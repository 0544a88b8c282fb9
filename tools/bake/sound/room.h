#pragma once

#include "bake/sound/clip.h"

namespace vosk::bake {

/// Adds the reverberation of a soft-walled room, which takes `seconds` to die away, and lengthens `clip` to hold it.
void AddRoom(Clip& clip, float seconds, float level);

}  // namespace vosk::bake

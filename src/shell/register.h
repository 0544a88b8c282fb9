#pragma once

#include "engine/scene/scene_manager.h"
#include "shell/prelude.h"

namespace vosk {

// Each of the game's folders registers its own scenes and templates; the root's scene "Init" is registered above them.
void RegisterShell(SceneManager& scenes, Templates& templates);

}  // namespace vosk

#pragma once

#include "engine/scene/scene_manager.h"
#include "shell/prelude.h"

namespace vosk {

// Each of the game's folders registers its own scenes and templates.

void RegisterShell(SceneManager& scenes, Templates& templates);
void RegisterMine(SceneManager& scenes, Templates& templates);
void RegisterMineDialogs(Templates& templates);
void RegisterMeta(SceneManager& scenes, Templates& templates);
void RegisterServices(Templates& templates);

}  // namespace vosk

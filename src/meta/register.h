/*
 * Declares the function that registers the meta scene and templates.
 */
#pragma once

#include "engine/scene/scene_manager.h"
#include "shell/prelude.h"

namespace vosk {

void RegisterMeta(SceneManager& scenes, Templates& templates);

}  // namespace vosk

/*
 * Declares the single call that registers the mine's dialogs as templates.
 */
#pragma once

#include "engine/scene/scene_manager.h"
#include "shell/prelude.h"

namespace vosk {

void RegisterMineDialogs(Templates& templates);

}  // namespace vosk

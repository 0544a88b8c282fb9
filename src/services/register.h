/*
 * Declares the call that registers the services' view builders as templates.
 */
#pragma once

#include "engine/scene/scene_manager.h"
#include "shell/prelude.h"

namespace vosk {

void RegisterServices(Templates& templates);

}  // namespace vosk

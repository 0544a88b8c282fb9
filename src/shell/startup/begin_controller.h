#pragma once

#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "shell/prelude.h"

namespace vosk {

/// The scene "Begin" only leads on to "Init".
class BeginController : public Component {
protected:
    void Start() override { Scenes().Load(SCENE::INIT); }
};

}  // namespace vosk

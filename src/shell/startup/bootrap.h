#pragma once

#include "engine/scene/scene_manager.h"
#include "shell/prelude.h"

namespace vosk {

/// Keeps its node for the whole run, through resets too.
class Bootrap : public Component {
protected:
    void Awake() override { Scenes().KeepAcrossLoads(GetNode()); }
};

}  // namespace vosk

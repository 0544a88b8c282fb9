#pragma once

#include "shell/widgets/sprite_button_controller.h"

namespace vosk {

/// A station's level sign. Up to three bobbing arrows tell how many levels the player can afford.
class LevelTextController : public SpriteButtonController {
public:
    Node* ArrowUpGroup = nullptr;

    void SetLevel(int level);
    void SetUpgradableByLevel(int affordableLevels);
    /// Shows the last `upgradable` children of `ArrowUpGroup`.
    void SetUpgradableArrow(int upgradable);

protected:
    void Start() override;
};

}  // namespace vosk

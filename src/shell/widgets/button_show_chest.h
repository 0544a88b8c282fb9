#pragma once

#include "shell/base_controller.h"

namespace vosk {

class ButtonMenuHightlight;

/// The HUD's badge that counts the unopened chests and leads to the workshop. The button is a child of its node.
class ButtonShowChest : public BaseController {
public:
    Text* ChestCountText = nullptr;

    vosk::ButtonMenuHightlight& ButtonMenuHightlight() const;
    void OnChestChange();
    void SetChestNumber(int chestNumber);

protected:
    void Start() override;
};

}  // namespace vosk

#pragma once

#include "shell/widgets/ui_button_controller.h"

namespace vosk {

/// A button of the HUD's side list.
class ButtonMenuHightlight : public UIButtonController {
public:
    /// Its timer, in a small box of its own; null when it has none.
    Text* TimeText = nullptr;
};

}  // namespace vosk

#pragma once

#include "shell/prelude.h"

namespace vosk {

class UIButtonController;

/// One row of the settings: a caption, and the button that acts on it.
class DialogSettingItem : public Component {
public:
    Text* TextContent = nullptr;
    UIButtonController* ButtonMain = nullptr;
    // Rows of the template may carry two more, which the settings leave alone.
    UIButtonController* ButtonLeft = nullptr;
    UIButtonController* ButtonRight = nullptr;
};

}  // namespace vosk

#pragma once

#include <string>

#include "engine/text/text.h"
#include "shell/prelude.h"

namespace vosk {

class UIButtonController;

/// A dialog's frame; `ui::DialogFrame` and `ui::ScreenFrame` build it.
class BackgroundDialog : public Component {
public:
    Button* BackgroundBlur = nullptr;  ///< Covers the screen behind the dialog; its image dims it.
    Node* BackgroundGroup = nullptr;
    Image* Background = nullptr;
    Image* BackgroundTitle1 = nullptr;
    Text* Title1 = nullptr;
    UIButtonController* ButtonClose = nullptr;

    void SetTitle(std::string text) const { Title1->SetText(std::move(text)); }
};

}  // namespace vosk

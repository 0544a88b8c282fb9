#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace vosk::engine {

class Text;

/// One line that the player types, with a blinking caret. It catches taps on its node's box, and takes the keyboard
/// when it appears or is tapped.
class TextInput : public Component, public TapHandler {
public:
    Listeners<> Submitted;

    /// `placeholder` shows while the line is empty. `maxLength` counts letters.
    TextInput(Text& label, Text& placeholder, int maxLength);

    const std::string& GetText() const;
    void SetText(std::string text);
};

}  // namespace vosk::engine

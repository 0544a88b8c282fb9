#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace vosk::engine {

class Image;
class Text;

/// One line that the player types, with a blinking caret. It catches taps on its node's box, and takes the keyboard
/// when it appears or is tapped.
class TextInput : public Component, public TapHandler {
public:
    Listeners<> Submitted;

    /// `placeholder` shows while the line is empty; it lies over `label`, in the same box. `maxLength` counts letters.
    TextInput(Text& label, Text& placeholder, int maxLength);

    const std::string& GetText() const { return text_; }
    /// Control characters, and what is beyond the length, are dropped.
    void SetText(const std::string& text);

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void TakeKeyboard();
    void ShowCaret(bool focused);

    Text& label_;
    Text& placeholder_;
    int maxLength_;
    std::string text_;
    Image* caret_ = nullptr;
    float blinkTime_ = 0;  ///< Seconds since the last edit, so that the caret stays lit while the player types.
};

}  // namespace vosk::engine

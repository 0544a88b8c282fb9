#pragma once

#include <string>

#include "engine/ui/button.h"
#include "shell/prelude.h"
#include "shell/widgets/button_action.h"

namespace vosk {

/// The button of every dialog and HUD: it dips while pressed, clicks, and runs its action.
class UIButtonController : public Button, public ButtonAction {
public:
    /// The first text on the button.
    Text& Label() const;
    const std::string& GetText() const;
    void SetText(std::string text);
    /// Null for a button that has no picture of its own.
    Image* GetImage() const;

    /// Greys the button and stops its clicks, or undoes that.
    void SetEnable(bool enable);
    /// Only the tint: a button greyed this way still clicks.
    void SetButtonColorEnable(bool enable);

protected:
    void Awake() override;
    void OnPressedChanged(bool pressed) override;

private:
    Tween pressTween_;
    Vec2 restScale_{1, 1};
    const Sprite* liveArt_ = nullptr;  ///< What it wears while it can be used.
};

}  // namespace vosk

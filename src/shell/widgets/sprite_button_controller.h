#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "shell/prelude.h"
#include "shell/widgets/button_action.h"

namespace vosk {

/// A button in the world, on a node with a collider. The press clicks and swells it; the release runs its action.
class SpriteButtonController : public Component, public TapHandler, public ButtonAction {
public:
    /// The first text on the button.
    Text& Label() const;
    const std::string& GetText() const;
    void SetText(std::string text);

    void SetButtonEnable(bool enable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return enableButton; }

private:
    void BounceTo(float scale);

    bool enableButton = true;
    Tween bounceTweener;
    bool isExit = true;  ///< No accepted press is waiting for its release.
};

}  // namespace vosk

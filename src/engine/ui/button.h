#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace vosk::engine {

/// Catches the taps on its node's box, and those that bubble up from below it. A disabled button lets them bubble on;
/// one that is not interactable swallows them.
class Button : public Component, public TapHandler {
public:
    Listeners<> Clicked;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return interactable_; }

protected:
    void OnDisable() override;
    virtual void OnPressedChanged(bool /*pressed*/) {}

private:
    void SetPressed(bool pressed);

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace vosk::engine

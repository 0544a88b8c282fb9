/*
 * Turns pointer events into one pressed state, which ends on release, exit or disabling, and
 * passes clicks on only while interactable.
 */
#include "engine/ui/button.h"

namespace vosk::engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) SetPressed(false);
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(interactable_);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerExit(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable_) Clicked.Invoke();
}

void Button::OnDisable() {
    SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    // The new state is stored before the hook runs, and a repeated value calls nothing.
    if (std::exchange(pressed_, pressed) != pressed) OnPressedChanged(pressed);
}

}  // namespace vosk::engine

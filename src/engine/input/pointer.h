#pragma once

#include "engine/core/object.h"
#include "engine/input/handlers.h"

namespace vosk::engine {

/// Turns the pointer's presses and moves into taps and drags for the handlers. Internal to the engine.
class Pointer {
public:
    Vec2 Position() const { return position_; }
    bool IsHeld() const { return held_; }

    void MoveTo(Vec2 position);
    void Press();
    void Release();
    /// The press goes on, but can no longer end in a click.
    void CancelClick();
    void TurnWheel(float steps) const;

private:
    PointerEvent Event() const;
    bool IsOverTapped() const;
    void LeaveTapped();

    Vec2 position_;
    bool held_ = false;

    // Of the present press, or else the last one.
    Ref<Node> tapped_;
    Ref<Node> dragged_;
    Vec2 pressPosition_;
    Vec2 dragPosition_;  ///< At the last drag event.
    double pressTime_ = 0;
    int clickCount_ = 1;
    bool onUI_ = false;
    bool left_ = false;
    bool dragging_ = false;
    bool mayClick_ = false;
};

}  // namespace vosk::engine

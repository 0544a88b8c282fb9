#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace vosk::engine {

class Node;

enum class Key { Escape, Backspace, Enter, Paste };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

/// What the player does. Positions are design pixels from the screen's lower left corner. The pointer is the mouse, or
/// the first finger.
class Input {
public:
    Input();
    ~Input();

    // This frame's state.

    Vec2 PointerPosition() const;
    bool PointerWentDown() const;
    bool PointerIsHeld() const;
    bool PointerWentUp() const;
    /// The fingers on the screen; a mouse is none.
    std::span<const Touch> Touches() const;
    /// Steps of the wheel, positive away from the player.
    float Wheel() const;
    bool KeyWentDown(Key key) const;
    /// UTF-8.
    const std::string& TypedText() const;
    /// Some UI would catch a tap at the pointer.
    bool IsPointerOverUI() const;

    // The platform's side. Events queue up for the next frame; a press and its release never share a frame.

    void MovePointer(Vec2 position);
    void PressPointer(Vec2 position);
    void ReleasePointer(Vec2 position);
    /// Ends a press without a click, as when the window is hidden.
    void CancelPointer();
    /// Puts a finger down, or moves it. The first finger also drives the pointer; a second one cancels its click.
    void SetTouch(int id, Vec2 position);
    void EndTouch(int id);
    void TurnWheel(float steps);
    void PressKey(Key key);
    void Type(std::string text);

private:
    friend class Engine;
    struct State;

    /// Takes this frame's share of the queue, and sends it to the handlers.
    void Dispatch();

    std::unique_ptr<State> state_;
};

inline Input& Inputs() {
    return Use<Input>();
}

/// The node that a press at `screenPoint` would land on: the topmost UI that catches taps, else a collider's; or null.
Node* HitTest(Vec2 screenPoint);

/// The node whose `TapHandler`s would get a press on `hit`, or null.
Node* TapReceiver(Node* hit);

}  // namespace vosk::engine

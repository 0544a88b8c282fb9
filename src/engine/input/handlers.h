#pragma once

#include "engine/core/math.h"

namespace vosk::engine {

class Node;

struct PointerEvent {
    Vec2 position;  ///< On the screen.
    Vec2 pressPosition;
    Vec2 delta;          ///< Since the last drag event.
    double time = 0;     ///< Real time, in seconds.
    int clickCount = 1;  ///< 2 for the second click of a double click, and so on.
};

// A component takes input by also deriving from these. An event goes to the enabled handlers of the node that was hit,
// or else of its nearest ancestor that has one. Under a canvas, a node with a tap or drag handler is hit anywhere on
// its box, even while the handler is disabled.

class TapHandler {
public:
    virtual ~TapHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press ended, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pressed pointer left, or a drag took it over.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// After `OnPointerUp`, if the press ended where it began and did not become a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// False while a tap here would be swallowed without effect.
    virtual bool AcceptsTaps() const { return true; }
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    /// `steps` is positive away from the player.
    virtual void OnWheel(const PointerEvent& event, float steps) = 0;
};

}  // namespace vosk::engine

#include "meta/world_map/gesture_controller.h"

#include <cmath>

namespace vosk {

GestureController::DraggedDirection GestureController::GetDragDirection(Vec2 dragVector) {
    if (std::abs(dragVector.x) > std::abs(dragVector.y)) {
        return dragVector.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    }
    return dragVector.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

void GestureController::OnEndDrag(const PointerEvent& event) {
    // The screen counts downwards; a swipe is up when it rises.
    const Vec2 drag{event.position.x - event.pressPosition.x, event.pressPosition.y - event.position.y};
    OnEndDragCallback(GetDragDirection(drag));
}

}  // namespace vosk

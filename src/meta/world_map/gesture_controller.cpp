/*
 * Reduces a finished drag to one of four directions by its longer axis and hands that to
 * OnEndDragCallback.
 */
#include "meta/world_map/gesture_controller.h"

#include <cmath>

namespace vosk {

GestureController::DraggedDirection GestureController::GetDragDirection(Vec2 dragVector) {
    if (std::abs(dragVector.x) > std::abs(dragVector.y)) {
        return dragVector.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    }
    return dragVector.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

void GestureController::OnEndDrag(const PointerEvent& eventData) {
    const Vec2 drag = eventData.position - eventData.pressPosition;
    const float length = drag.Length();
    // Scaling to unit length keeps the direction; a drag of length 0 is passed unscaled to avoid
    // dividing by zero.
    OnEndDragCallback(GetDragDirection(length > 0 ? drag / length : drag));
}

}  // namespace vosk

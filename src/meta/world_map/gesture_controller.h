#pragma once

#include "engine/input/handlers.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// A dialog that tells the direction of a swipe that began on it.
class GestureController : public BaseDialog, public DragHandler {
public:
    enum class DraggedDirection { Up, Down, Right, Left };

    /// The side that wins; a tie is vertical, and no movement is `Down`.
    static DraggedDirection GetDragDirection(Vec2 dragVector);

    void OnEndDrag(const PointerEvent& eventData) override;

protected:
    virtual void OnEndDragCallback(DraggedDirection /*direction*/) {}
};

}  // namespace vosk

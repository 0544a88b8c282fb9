#pragma once

#include "engine/input/handlers.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// A dialog that tells swipes across it by their direction.
class GestureController : public BaseDialog, public DragHandler {
public:
    enum class DraggedDirection { Up, Down, Right, Left };

    /// Mostly sideways is left or right; otherwise, ties and no movement included, up or down (down for none).
    static DraggedDirection GetDragDirection(Vec2 dragVector);

    void OnEndDrag(const PointerEvent& event) override;

protected:
    virtual void OnEndDragCallback(DraggedDirection /*direction*/) {}
};

}  // namespace vosk

/*
 * Enters each canvas in the stage's list while it is enabled, and sorts that list when the drawing
 * order is asked for.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace vosk::engine {

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*>& canvases = Use<Stage>().canvases;
    const auto isBelow = [](const Canvas* a, const Canvas* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->GetNode().Precedes(b->GetNode());
    };
    // The stage's own list is sorted, so later calls only check it until something disturbs the
    // order.
    if (!std::ranges::is_sorted(canvases, isBelow)) std::ranges::sort(canvases, isBelow);
    return canvases;
}

void Canvas::OnEnable() {
    Use<Stage>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Use<Stage>().canvases, this);
}

}  // namespace vosk::engine

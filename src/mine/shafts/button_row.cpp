/*
 * Measures the shown children first and places them second, since the row's left edge depends on
 * their total width.
 */
#include "mine/shafts/button_row.h"

#include <vector>

#include "engine/world/collider.h"

namespace vosk {

void ButtonRow::LateUpdate() {
    std::vector<std::pair<Node*, float>> shown;
    float width = 0;
    for (const auto& child : GetNode().Children()) {
        const auto* collider = child->Get<Collider>();
        if (!child->IsActiveSelf() || !collider) continue;
        shown.emplace_back(child.get(), collider->Box().Size().x);
        width += collider->Box().Size().x;
    }
    if (shown.empty()) return;
    // Widths 2 and 1 with gap 0.5 around 0 start at -1.75, which puts the centres at -0.75 and
    // 1.25.
    float left = middle_ - (width + gap_ * static_cast<float>(shown.size() - 1)) / 2;
    for (const auto& [button, side] : shown) {
        button->SetLocalX(left + side / 2);
        left += side + gap_;
    }
}

}  // namespace vosk

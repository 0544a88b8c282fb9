#include "meta/world_map/pinch.h"

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"

namespace vosk {
namespace {

/// Pixels that each finger must move in a fixed step for the pinch to count.
constexpr float LeastFingerMove = 1;

}  // namespace

std::optional<float> TakePinch(engine::ScrollView& scroll) {
    const auto touches = engine::Inputs().Touches();
    scroll.SetEnabled(touches.size() != 2);
    if (touches.size() != 2) return std::nullopt;

    const engine::Touch& first = touches[0];
    const engine::Touch& second = touches[1];
    if (first.delta.Length() <= LeastFingerMove || second.delta.Length() <= LeastFingerMove) return std::nullopt;
    const float before = ((first.position - first.delta) - (second.position - second.delta)).Length();
    return (first.position - second.position).Length() - before;
}

}  // namespace vosk

/*
 * Start lays the two copies side by side, and Update moves both by the same step, so they stay one
 * width apart.
 */
#include "mine/scenery/sand_controller.h"

#include "data/constants/const.h"
#include "engine/core/random.h"
#include "engine/world/sprite_renderer.h"

namespace vosk {
namespace {

/// Pixels a frame, whatever the frame's length.
constexpr float DriftPixels = 0.8F;

}  // namespace

void SandController::Start() {
    width = Cloud1->Size().x;
    Cloud1->GetNode().SetLocalX(Rng().Float(-width / 2, 0));
    Cloud2->GetNode().SetLocalX(Cloud1->GetNode().LocalPosition().x + width);
}

void SandController::Update() {
    for (SpriteRenderer* cloud : {Cloud1, Cloud2}) {
        Node& node = cloud->GetNode();
        node.SetLocalX(node.LocalPosition().x - DriftPixels / CONST::PIXEL_PER_UNIT);
        if (node.LocalPosition().x < -width / 2 - CONST::SCREEN_WIDTH / 2) {
            // Two widths put the copy right behind the other: with a width of 12, one at -11 goes
            // to 13 while its partner is at 1. Adding to the position, not setting it, keeps the
            // spacing exact.
            node.SetLocalX(node.LocalPosition().x + 2 * width);
        }
    }
}

}  // namespace vosk

/*
 * Moves its own node left by a fixed step each update and throws it back to the right once it is
 * out of view.
 */
#include "mine/scenery/cloud_controller.h"

#include "data/constants/const.h"
#include "engine/core/random.h"
#include "engine/world/sprite_renderer.h"

namespace vosk {
namespace {

/// Pixels a frame, whatever the frame's length.
constexpr float DriftPixels = 1;

}  // namespace

void CloudController::Start() {
    width = GetNode().Get<SpriteRenderer>()->Size().x;
    // Int leaves out its upper bound, so the factor is 0 or 1: a cloud 8 wide starts at -4 or 4.
    GetNode().SetLocalX(width * static_cast<float>(Rng().Int(0, 2)) - width / 2);
}

void CloudController::Update() {
    Node& node = GetNode();
    node.SetLocalX(node.LocalPosition().x - DriftPixels / CONST::PIXEL_PER_UNIT);
    if (node.LocalPosition().x < -width / 2 - CONST::SCREEN_WIDTH / 2) {
        // The random jump of three to four widths varies the gap before the cloud returns.
        node.SetLocalX(node.LocalPosition().x + width * Rng().Float(3, 4));
    }
}

}  // namespace vosk

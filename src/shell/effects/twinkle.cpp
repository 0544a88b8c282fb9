/*
 * Runs the endless cycle of a star: wait, grow while fading in, shrink while fading out, then jump
 * to a new random place and angle.
 */
#include "shell/effects/twinkle.h"

#include "engine/core/random.h"
#include "engine/render/graphic.h"

namespace vosk {
namespace {

constexpr float GrowSeconds = 1.5F;

}  // namespace

void Twinkle::init(Vec2 position, Vec2 box) {
    MoveAtRandom(position, box);
    Node& body = star->GetNode();
    body.SetScale(0);
    // The wait is drawn once, when the sequence is built; a draw of 2 gives this star a steady
    // loop of 5 seconds. The jump comes at scale 0, so it isn't seen.
    NewSequence()
        .Wait(Rng().Float(1, 3))
        .Append(Animate(*star).Fade(1, GrowSeconds))
        .Join(Animate(body).Scale(1, GrowSeconds))
        .Append(Animate(*star).Fade(0, GrowSeconds))
        .Join(Animate(body).Scale(0, GrowSeconds))
        .Call([this, position, box] { MoveAtRandom(position, box); })
        .SetLoops(Forever);
}

void Twinkle::MoveAtRandom(Vec2 position, Vec2 box) {
    GetNode().SetLocalPosition({position.x + Rng().Float(0, box.x), position.y - Rng().Float(0, box.y)});
    GetNode().SetRotation(static_cast<float>(Rng().Int(0, 360)));
}

}  // namespace vosk

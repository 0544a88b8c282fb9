/*
 * Fits a gleam onto a target and keeps it sweeping. Both `InitEffect` methods parent the effect to
 * the target, give the mask the target's own sprite as its shape, and pass the bar to
 * `StartSweeping`.
 */
#include "shell/effects/shine.h"

#include "engine/render/mask.h"
#include "engine/ui/image.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite_renderer.h"

namespace vosk {
namespace {

constexpr float SweepSeconds = 1;
constexpr float PauseSeconds = 2;
constexpr float ImageBarWidth = 90;

}  // namespace

void Shine::StartSweeping(Node& bar, float width, float widthsPast) {
    // For a target 90 wide the bar starts at 120, and ends at -180 with `widthsPast` 2 or at -90
    // with 1.
    const auto rewind = [&bar, width] { bar.SetLocalPosition({width * 4 / 3, 0}); };
    const auto sweep = [&] { return Animate(bar).LocalMoveX(-widthsPast * width, SweepSeconds); };
    rewind();
    // The loop opens with its pause, so this separate sweep gives the first gleam at once.
    sweep();
    NewSequence().Wait(PauseSeconds).Call(rewind).Append(sweep()).SetLoops(Forever);
}

void FlashEfect::InitEffect(Image& image) {
    const Vec2 size = image.GetNode().Size();
    GetNode().SetParent(image.GetNode());
    maskImage->SetSprite(image.GetSprite());
    flashImage->GetNode().SetSize({ImageBarWidth, 3 * size.y});
    StartSweeping(flashImage->GetNode(), size.x, 2);
}

void FlashSpriteEffect::InitEffect(SpriteRenderer& sprite) {
    Node& target = sprite.GetNode();
    // The new group takes over the sprite's sorting order, so the target keeps its place among its
    // neighbours.
    if (!target.Get<SortingGroup>()) target.Add<SortingGroup>(sprite.SortingOrder());

    const Rect bounds = sprite.LocalBounds();
    GetNode().SetParent(target);
    // The bounds' centre need not be the node's origin, so the effect is moved onto it.
    GetNode().SetLocalPosition(bounds.Center());
    GetNode().SetSize(bounds.Size());
    mask->SetSprite(sprite.GetSprite());
    StartSweeping(flash->GetNode(), bounds.Width(), 1);
}

}  // namespace vosk

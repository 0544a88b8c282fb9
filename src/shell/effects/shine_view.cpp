/*
 * Builds the canvas and the world form of the gleam, each with the mask on the root and the tinted
 * bar below it.
 */
#include "engine/render/mask.h"
#include "shell/effects/shine.h"
#include "shell/ui/world_kit.h"

namespace vosk {
namespace {

constexpr Color Gleam = colors::White.WithAlpha(0.7F);

}  // namespace

void FlashEfect::BuildView(Node& root) {
    auto& effect = root.Add<FlashEfect>();
    effect.maskImage = &root.Add<Mask>();
    ui::Box({ui::Picture("shine").Tint(Gleam).As(FIELD(effect.flashImage))}).Stretch().Onto(root);
}

void FlashSpriteEffect::BuildView(Node& root) {
    constexpr int OverTheTarget = 100;
    auto& effect = root.Add<FlashSpriteEffect>();
    effect.mask = &root.Add<Mask>();
    // The bar's size is settled here, since `InitEffect` for sprites resizes only the effect's own
    // node.
    ui::Box({ui::WorldPanel("shine", {0.9F, 3}).Tint(Gleam).As(FIELD(effect.flash))}).Group(OverTheTarget).Onto(root);
}

}  // namespace vosk

/*
 * Builds the star for the world and for a canvas. Both start fully transparent, because `init`
 * resets the scale but leaves the colour alone, and its first fade is upwards.
 */
#include "shell/effects/twinkle.h"
#include "shell/ui/world_kit.h"

namespace vosk {
namespace {

constexpr Color Unlit = colors::White.WithAlpha(0);

}  // namespace

void StarEffect::BuildView(Node& root) {
    constexpr int OverTheStones = 10;
    auto& effect = root.Add<StarEffect>();
    ui::Box({ui::WorldPanel("sparkle", {0.8F, 0.8F}, OverTheStones).Tint(Unlit).As(FIELD(effect.star))}).Onto(root);
}

void StarUIEffect::BuildView(Node& root) {
    auto& effect = root.Add<StarUIEffect>();
    ui::Box({ui::Icon("sparkle", 96).Tint(Unlit).As(FIELD(effect.star))}).Onto(root);
}

}  // namespace vosk

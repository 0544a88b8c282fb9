#include "mine/scenery/tier_background_controller.h"

#include "engine/world/sorting_group.h"
#include "shell/ui/world_kit.h"

namespace vosk {

void TierBackgroundController::BuildView(Node& root) {
    using namespace ui;
    auto& tier = root.Add<TierBackgroundController>();
    Box({WorldSprite().Among(tier.SpriteRenderers)}).Group(0).Onto(root);
}

void TierBackgroundController::SetShaftSprite(const Sprite* sprite, Color color) {
    for (SpriteRenderer* renderer : SpriteRenderers) {
        renderer->SetSprite(sprite);
        renderer->SetColor(color);
    }
}

}  // namespace vosk

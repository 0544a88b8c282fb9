#include "mine/scenery/tier_background_controller.h"

#include "data/constants/const.h"
#include "engine/world/sorting_group.h"
#include "mine/mine_layout.h"
#include "shell/ui/world_kit.h"

namespace vosk {
namespace {

/// The middle of the band's art lies this far under the top of the tier, where a gallery's rock band would lie.
constexpr float StratumDrop = 0.5F;

}  // namespace

void TierBackgroundController::BuildView(Node& root) {
    using namespace ui;
    auto& tier = root.Add<TierBackgroundController>();
    Box({
            WorldSprite().Among(tier.SpriteRenderers),
            WorldSprite({}, 1).Place(0, mine_layout::TierHeight / 2).Hidden().As(FIELD(tier.Wash)),
            WorldSprite({}, 2).Place(0, mine_layout::TierHeight - StratumDrop).Hidden().As(FIELD(tier.Stratum)),
        })
        .Group(0)
        .Onto(root);
}

void TierBackgroundController::SetShaftSprite(const Sprite* sprite, Color color) {
    for (SpriteRenderer* renderer : SpriteRenderers) {
        renderer->SetSprite(sprite);
        renderer->SetColor(color);
    }
}

void TierBackgroundController::SetStratum(const Sprite* wash, Color tint, const Sprite* stratum, float shift,
                                          bool mirror) {
    Wash->SetSprite(wash);
    Wash->SetColor(tint);
    // A hair over the tier's height, so that no seam shows between two tiers.
    Wash->SetSize({CONST::SCREEN_WIDTH, mine_layout::TierHeight + 0.02F});
    Wash->GetNode().SetActive(wash != nullptr);
    Stratum->SetSprite(stratum);
    Node& art = Stratum->GetNode();
    art.SetLocalX(shift);
    art.SetScale({mirror ? -1.0F : 1.0F, 1});
    art.SetActive(stratum != nullptr);
}

}  // namespace vosk

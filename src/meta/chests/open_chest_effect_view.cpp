#include "meta/chests/open_chest_effect.h"
#include "shell/ui/kit.h"

namespace vosk {

void OpenChestEffect::BuildView(Node& root) {
    using namespace ui;
    auto& effect = root.Add<OpenChestEffect>();
    // The chest's kind is its place in the opening screen's row, which it is told when that screen wakes; the
    // pictures are set by the row.
    Box({
            Icon("rays", 760).Tint(Sunny.WithAlpha(0.55F)).Over(Center, {0, 20}).As(FIELD(effect.lightEff)),
            Box({
                    Picture({}).Over(Center).As(FIELD(effect.body)),
                    Picture({}).Over(Center).As(FIELD(effect.lid)),
                    Picture({}).Over(Center).Hidden().As(FIELD(effect.open)),
                })
                .Add<UIButtonController>()
                .Size(360, 360)
                .Over(Center)
                .As(FIELD(effect.chest)),
            Badge(Outlined({}, Normal).As(FIELD(effect.ChestCountText))).Over(TopRight, {-96, -92}),
        })
        .Size(440, 440)
        .Onto(root);
}

}  // namespace vosk

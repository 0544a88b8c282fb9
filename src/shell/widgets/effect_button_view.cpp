/*
 * Builds the glow's five stretched layers and binds each to the component's pointer that Start
 * dereferences, so none of the bindings may be left out.
 */
#include "shell/ui/kit.h"
#include "shell/widgets/effect_button.h"

namespace vosk {

void EffectButton::BuildView(Node& root) {
    using namespace ui;
    auto& effect = root.Add<EffectButton>();
    const auto layer = [](const char* picture) { return View().Backed(picture).Tint(colors::Clear).Stretch(); };
    Box({
            layer("glint").As(FIELD(effect.l1)),
            layer("glint").As(FIELD(effect.l2)),
            layer("ring").As(FIELD(effect.c1)),
            layer("ring").As(FIELD(effect.c2)),
            layer("ring").As(FIELD(effect.c3)),
        })
        .Onto(root);
}

}  // namespace vosk

#include "engine/ui/canvas.h"
#include "shell/startup/load_controller.h"
#include "shell/ui/frame.h"
#include "shell/ui/layers.h"

namespace vosk {

void LoadController::BuildView(Node& root) {
    using namespace ui;
    auto& load = root.Add<LoadController>();
    constexpr float Rim = 6;
    // The picture is made for the tallest screen; there the logo rises into its sky and the bar sinks into its ground.
    const float tall = TallScreenShare();

    Box({
            Backdrop("Images/Load/background"),
            Picture("Images/Load/logo").Over(Center, {0, 600 + 80 * tall}),
            Bar({View().Backed("bar_gold").Size(32, 40 - 2 * Rim).At(Left, {Rim, 0}).As(FIELD(load.ProgressImage))}, 40)
                .Width(FullBarWidth + 2 * Rim)
                .Scale(1.5F)
                .Over(Center, {0, -568 - 160 * tall}),
            Outlined().Wrap().Size(920, 160).Over(Center, {0, -728 - 160 * tall}).As(FIELD(load.TipText)),
        })
        .Add<Canvas>(layers::LoadScreen)
        .Onto(root);
}

}  // namespace vosk

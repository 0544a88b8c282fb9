#include "engine/ui/canvas.h"
#include "shell/startup/load_controller.h"
#include "shell/ui/frame.h"
#include "shell/ui/layers.h"

namespace vosk {

void LoadController::BuildView(Node& root) {
    using namespace ui;
    auto& load = root.Add<LoadController>();
    constexpr float Rim = 6;

    Box({
            Backdrop("Images/Load/background"),
            Picture("Images/Load/logo").Over(Center, {0, 600}),
            Bar({View().Backed("bar_gold").Size(32, 40 - 2 * Rim).At(Left, {Rim, 0}).As(FIELD(load.ProgressImage))}, 40)
                .Width(FullBarWidth + 2 * Rim)
                .Scale(1.5F)
                .Over(Center, {0, -568}),
            Outlined().Wrap().Size(920, 160).Over(Center, {0, -728}).As(FIELD(load.TipText)),
        })
        .Add<Canvas>(layers::LoadScreen)
        .Onto(root);
}

}  // namespace vosk

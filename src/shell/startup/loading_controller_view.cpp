#include "shell/startup/loading_controller.h"
#include "shell/ui/kit.h"

namespace vosk {

void LoadingController::BuildView(Node& root) {
    using namespace ui;
    auto& overlay = root.Add<LoadingController>();
    Solid(Ink.WithAlpha(0.7F))
        .CatchesTaps()
        .Stretch()
        .With({
            Icon("spinner", 176).Over(Center, {0, 64}).As(FIELD(overlay.LoadingImage)),
            // Left-aligned, so that the word stands still while the dots change.
            Outlined({}, Large).AlignLeft().Width(320).Over(Center, {48, -96}).As(FIELD(overlay.LoadingText)),
        })
        .Hidden()
        .Onto(root);
}

}  // namespace vosk

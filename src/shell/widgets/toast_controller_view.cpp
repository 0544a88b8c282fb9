#include "shell/ui/kit.h"
#include "shell/widgets/toast_controller.h"

namespace vosk {

void ToastController::BuildView(Node& root) {
    using namespace ui;
    auto& toast = root.Add<ToastController>();
    Column({Outlined().Wrap().As(FIELD(toast.ToastText))})
        .Backed("panel")
        .Padding(40, 32)
        .Width(952)
        // Over the bottom bar, below every framed dialog, so that it covers nothing of the dialog it answers.
        .Over(Bottom, {0, 84})
        .Hidden()
        .Onto(root);
}

}  // namespace vosk

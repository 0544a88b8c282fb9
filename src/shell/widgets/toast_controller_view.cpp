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
        .Over(Top, {0, -400})
        .Hidden()
        .Onto(root);
}

}  // namespace vosk

#include "shell/ui/kit.h"
#include "shell/widgets/save_warning.h"

namespace vosk {

void SaveWarning::BuildView(Node& root) {
    using namespace ui;
    auto& warning = root.Add<SaveWarning>();
    Box({
            Column({Outlined({}, Small).Wrap().As(FIELD(warning.WarningText))})
                .Backed("panel")
                .Padding(32, 24)
                .Width(1000)
                .At(Bottom, {0, 288})  // Over the mine, clear of the buttons at the foot of the screen.
                .Hidden()
                .As(FIELD(warning.Panel)),
        })
        .Stretch()
        .Onto(root);
}

}  // namespace vosk

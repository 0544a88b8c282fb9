/*
 * Moves a stored frame time a tenth of the way towards each new one, then shows it in milliseconds
 * and as its reciprocal.
 */
#include "shell/widgets/fps_display.h"

#include "engine/time/frame_time.h"
#include "engine/ui/screen.h"
#include "shell/ui/kit.h"

namespace vosk {

void FPSDisplay::BuildView(Node& root) {
    auto& display = root.Add<FPSDisplay>();
    const float height = ScreenSize().y;
    ui::Box({ui::Outlined({}, height * 2 / 100).At(ui::BottomLeft, {0, height / 30}).As(FIELD(display.label_))})
        .Stretch()
        .Onto(root);
}

void FPSDisplay::Update() {
    constexpr float Smoothing = 0.1F;
    // From 0, steady 16 ms frames give 1.6, then 3.04 ms, climbing towards 16.
    frameSeconds_ = Lerp(frameSeconds_, Time().realDelta, Smoothing);
    label_->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", frameSeconds_ * 1000, 1 / frameSeconds_));
}

}  // namespace vosk

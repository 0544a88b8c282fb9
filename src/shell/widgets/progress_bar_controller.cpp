/*
 * Run stamps the start time and shows the bar; Update then derives the fill from the time elapsed
 * since, and hides the node once the duration has passed.
 */
#include "shell/widgets/progress_bar_controller.h"

#include "engine/time/frame_time.h"
#include "engine/world/sprite_renderer.h"

namespace vosk {
namespace {

constexpr float ShortestFill = 0.5F;

}  // namespace

void ProgressBarController::Run(float seconds) {
    if (seconds < ShortestFill) return;
    isRunning = true;
    startTime = Time().real;
    duration = seconds;
    GetNode().SetActive(true);
    SetPercent(0);
}

void ProgressBarController::SetPercent(float percent) {
    // Remembered before the first resize, so that later percentages apply to the full width and do
    // not compound.
    if (!originalSize) originalSize = progressBarRender->Size();
    progressBarRender->SetSize({originalSize->x * percent, originalSize->y});
}

void ProgressBarController::Update() {
    if (!isRunning) return;
    const auto elapsed = static_cast<float>(Time().real - startTime);
    if (elapsed <= duration) return SetPercent(elapsed / duration);
    isRunning = false;
    GetNode().SetActive(false);
}

}  // namespace vosk

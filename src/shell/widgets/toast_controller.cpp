/*
 * Shows a notice by ending the previous one, restyling the text and unfolding again from zero
 * height.
 */
#include "shell/widgets/toast_controller.h"

#include "data/constants/data_resources.h"
#include "engine/text/text.h"
#include "shell/audio_controller.h"

namespace vosk {
namespace {

constexpr float FoldSeconds = 0.5F;
constexpr double SecondsUntilFolding = 3;

}  // namespace

void ToastController::StartToast(std::string text) {
    Show(std::move(text), true);
}

void ToastController::StartPlainToast(std::string text) {
    Show(std::move(text), false);
}

void ToastController::Show(std::string text, bool rich) {
    // The waiting routine has to stop as well as the tween, or the old notice's routine would fold
    // the new one early.
    StopAllRoutines();
    TweenerToast.Kill();

    TextStyle style = ToastText->Style();
    style.rich = rich;
    ToastText->SetStyle(style);
    ToastText->SetText(std::move(text));

    GetNode().SetScale({GetNode().Scale().x, 0});
    GetNode().SetActive(true);
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_ALERT);
    StartRoutine(Unfold());
}

Routine ToastController::Unfold() {
    TweenerToast = Animate().ScaleY(1, FoldSeconds);
    // The wait begins together with the unfolding, so the toast stands fully open for 3 - 0.5 =
    // 2.5 s.
    co_await Seconds{SecondsUntilFolding};
    TweenerToast = Animate().ScaleY(0, FoldSeconds);
}

}  // namespace vosk

/*
 * Follows one press from pointer down to pointer up, with `isExit` false only while an accepted
 * press waits. Leaving the button or disabling it cancels the press, so that the release then runs
 * nothing. Each bounce replaces the one before it in a single tween handle.
 */
#include "shell/widgets/sprite_button_controller.h"

#include "data/constants/data_resources.h"
#include "data/my_utils.h"
#include "engine/text/text.h"
#include "shell/audio_controller.h"

namespace vosk {
namespace {

constexpr float PressedScale = 1.1F;
constexpr float BounceSeconds = 0.2F;

}  // namespace

Text& SpriteButtonController::Label() const {
    return *Ref<Text>(GetNode().GetInChildren<Text>());
}

const std::string& SpriteButtonController::GetText() const {
    return Label().GetText();
}

void SpriteButtonController::SetText(std::string text) {
    Label().SetText(std::move(text));
}

void SpriteButtonController::SetButtonEnable(bool enable) {
    enableButton = enable;
    if (enable) return;
    isExit = true;
    bounceTweener.Kill();
    // The killed tween can no longer bring the button back to its size.
    GetNode().SetScale(1);
}

void SpriteButtonController::OnPointerDown(const PointerEvent&) {
    if (!enableButton || MyUtils::IsPointerOverUI()) return;
    isExit = false;
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_CLICK);
    GetNode().SetScale(1);
    BounceTo(PressedScale);
}

void SpriteButtonController::OnPointerUp(const PointerEvent&) {
    if (std::exchange(isExit, true)) return;
    BounceTo(1);
    // Interface that has come over the button since the press holds back the action, though the
    // button still bounces back.
    if (!MyUtils::IsPointerOverUI()) RunAction();
}

void SpriteButtonController::OnPointerExit(const PointerEvent&) {
    isExit = true;
    BounceTo(1);
}

void SpriteButtonController::BounceTo(float scale) {
    bounceTweener.Kill();
    bounceTweener = Animate().Scale(scale, BounceSeconds);
}

}  // namespace vosk

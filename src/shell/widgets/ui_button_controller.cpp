#include "shell/widgets/ui_button_controller.h"

#include "data/constants/color.h"
#include "data/constants/data_resources.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/audio_controller.h"
#include "shell/ui/kit.h"

namespace vosk {
namespace {

constexpr float PressedScale = 0.94F;
constexpr float PressSeconds = 0.06F;

}  // namespace

void UIButtonController::Awake() {
    Clicked.Add(*this, [this] {
        PlaySound(DATA_RESOURCES::AUDIO::EFFECT_CLICK);
        const Vec2 scale = GetNode().Scale();
        RunAction();
        // An action that sizes its own button (a chosen tab grows) keeps that size: the release does not undo it.
        if (GetNode().Scale() != scale) pressTween_.Kill();
    });
}

void UIButtonController::OnPressedChanged(bool pressed) {
    if (pressed && !pressTween_.IsActive()) restScale_ = GetNode().Scale();
    pressTween_.Kill();
    pressTween_ = Animate().Scale(pressed ? restScale_ * PressedScale : restScale_, PressSeconds);
}

Text& UIButtonController::Label() const {
    return *Ref<Text>(GetNode().GetInChildren<Text>());
}

const std::string& UIButtonController::GetText() const {
    return Label().GetText();
}

void UIButtonController::SetText(std::string text) {
    Label().SetText(std::move(text));
}

Image* UIButtonController::GetImage() const {
    return GetNode().Get<Image>();
}

void UIButtonController::SetEnable(bool enable) {
    SetInteractable(enable);
    SetButtonColorEnable(enable);
}

void UIButtonController::SetButtonColorEnable(bool enable) {
    Image* image = GetImage();
    if (!image) return;
    // Off, a coloured plate turns grey under the tint, so that it reads as off at once.
    if (!liveArt_ || image->GetSprite() != ui::OffArt(liveArt_)) liveArt_ = image->GetSprite();
    image->SetSprite(enable ? liveArt_ : ui::OffArt(liveArt_));
    image->SetColor(enable ? colors::White : COLOR::COLOR_BUTTON_DISABLE);
}

}  // namespace vosk

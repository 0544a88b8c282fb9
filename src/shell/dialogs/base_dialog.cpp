/*
 * Opens and closes a dialog and plays its opening animation. `OnShow` activates the node, resets
 * what an earlier animation left, then starts the scaling and the dimming together. The frame is
 * optional, but the content part is used without a null check, so a dialog must have one.
 */
#include "shell/dialogs/base_dialog.h"

#include "data/constants/data_resources.h"
#include "engine/ui/image.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/dialogs/content_dialog.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float SwellSeconds = 0.2F;
constexpr Color Dimmed = colors::Black.WithAlpha(0.3F);

Image& Dimmer(const BackgroundDialog& frame) {
    return *frame.BackgroundBlur->GetNode().Get<Image>();
}

}  // namespace

BackgroundDialog* BaseDialog::BackgroundDialog() const {
    return GetNode().GetInChildren<vosk::BackgroundDialog>();
}

ContentDialog* BaseDialog::ContentDialog() const {
    return GetNode().GetInChildren<vosk::ContentDialog>();
}

void BaseDialog::SetTitle(std::string text) const {
    BackgroundDialog()->SetTitle(std::move(text));
}

void BaseDialog::Awake() {
    if (const auto* frame = BackgroundDialog()) {
        frame->ButtonClose->Clicked.Add(*this, [this] { OnHide(); });
        // A click outside the dialog closes it just like the close button, through the virtual
        // `OnHide`.
        frame->BackgroundBlur->Clicked.Add(*this, [this] { OnHide(); });
    }
}

void BaseDialog::OnEnable() {
    GetNode().SetAsLastSibling();
}

void BaseDialog::OnShow() {
    GetNode().SetActive(true);
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_XUATHIENPOPUP);
    // Must come before the new tweens: it kills those of an interrupted opening and clears the
    // dimmer, so that the tint starts from transparent.
    StopAllTweens();
    if (const auto* frame = BackgroundDialog()) {
        backgroundTweener = Swell(*frame->BackgroundGroup);
        backgroundBlurTweener = Animate(Dimmer(*frame)).Tint(Dimmed, 2 * SwellSeconds);
    }
    contentTweener = Swell(ContentDialog()->GetNode());
}

void BaseDialog::OnHide() {
    GetNode().SetActive(false);
}

void BaseDialog::StopAllTweens() {
    backgroundTweener.Kill();
    contentTweener.Kill();
    backgroundBlurTweener.Kill();
    if (const auto* frame = BackgroundDialog()) {
        Dimmer(*frame).SetColor(colors::Clear);
        frame->BackgroundGroup->SetScale(1);
    }
    ContentDialog()->GetNode().SetScale(1);
}

// With an amount of 0.05 the scale starts at 0.95, reaches 1.05 after 0.2 seconds and settles at 1
// after 0.4, just as the dimming ends.
Tween BaseDialog::Swell(Node& node) {
    node.SetScale(1 - OnShowScaleAmount());
    return NewSequence()
        .Append(Animate(node).Scale(1 + OnShowScaleAmount(), SwellSeconds))
        .Append(Animate(node).Scale(1, SwellSeconds));
}

}  // namespace vosk

/*
 * Puts a rewarded video between a tap and the button's own action, and keeps redrawing the button
 * to match. Awake finds the button and hooks its click; a tap asks the ads manager for a video,
 * and PaidOut then counts it, starts a cooldown once the limit is reached, runs the owner's action
 * and rolls for a chest. Update tracks whether a video is ready, and UpdateFace settles label,
 * tint and icons from that and the cooldown.
 */
#include "services/ads/ad_button_controller.h"

#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "services/ads/ad_chests.h"
#include "services/ads/ads_manager.h"
#include "shell/game.h"
#include "shell/widgets/sprite_button_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr Color DisabledTint{0.75F, 0.75F, 0.75F, 0.75F};
// A full turn takes 360 / 8 = 45 frames, so its speed follows the frame rate.
constexpr float SpinDegreesPerFrame = 8;

bool AdReady() {
    const AdsManager* ads = Game().AdsManager;
    return ads && ads->IsReady();
}

}  // namespace

void AdButtonController::Awake() {
    BaseController::Awake();
    SpriteButtonController = GetNode().Get<vosk::SpriteButtonController>();
    UiButtonController = GetNode().Get<UIButtonController>();
    PlayIcon = GetNode().Find("PlayIcon");
    PlayIconNoVideoAvailable = GetNode().Find("PlayIconNoVideoAvailable");
    if (PlayIconNoVideoAvailable) PlayIconNoVideoAvailable->SetActive(false);
    IsUiButton = UiButtonController != nullptr;
    // The label is taken before Update can replace it with a status text; one that the owner has
    // set earlier is kept.
    if (!hasOriginalText_) SetOriginalText(text());

    // With both kinds of button on the node the UI button wins, here as in text() and SetText().
    ButtonAction* button = IsUiButton ? static_cast<ButtonAction*>(UiButtonController) : SpriteButtonController;
    if (!button) throw std::logic_error("an ad button needs a button on its node: " + GetNode().Path());
    // The owner's action is read at the tap, so that it may be set or changed at any time.
    button->OnClickSuccess = [this, button] { OnClickShowAdButton(button->OnClickCallback); };
}

const std::string& AdButtonController::OriginalText() {
    if (!hasOriginalText_) SetOriginalText(text());
    return _originalText;
}

void AdButtonController::SetOriginalText(std::string text) {
    _originalText = std::move(text);
    hasOriginalText_ = true;
}

std::string AdButtonController::text() const {
    if (UiButtonController) return UiButtonController->GetText();
    return SpriteButtonController ? SpriteButtonController->GetText() : std::string();
}

void AdButtonController::SetText(std::string text) {
    if (UiButtonController) {
        UiButtonController->SetText(std::move(text));
    } else if (SpriteButtonController) {
        SpriteButtonController->SetText(std::move(text));
    }
}

void AdButtonController::OnClickShowAdButton(Callback action) {
    // Asked again at the tap; this also ensures that the manager used on the next line exists.
    if (!AdReady()) return;
    Game().AdsManager->ShowAds(Guarded(*this, [this, action = std::move(action)] { PaidOut(action); }));
}

void AdButtonController::PaidOut(const Callback& action) {
    Log("OnClickShowAdButton 1");
    CurrentAdCount += 1;
    Log("OnClickShowAdButton 2");
    // With a limit of 3 and a cooldown of 600 s, the third video sets the count back to 0 and the
    // end 600 s from now. With a limit of 0 this branch runs after each video, but UpdateFace
    // checks the limit first and shows no countdown.
    if (CurrentAdCount >= MaxAdAvailable) {
        CurrentAdCount = 0;
        CurrentAdEndTime = Now() + AdCooldownTime * TicksPerSecond;
    }
    Log("OnClickShowAdButton 3");
    // Count and end time are final by now, so an owner can save them here. An exception from the
    // action below skips the chest but leaves the count.
    Run(OnAdChange);
    Log("OnClickShowAdButton 4");
    Run(action);
    Log("OnClickShowAdButton 5");
    Use<AdChests>().GenerateWatchAdChest();
    Log("OnClickShowAdButton 6");
}

void AdButtonController::Update() {
    if (!GameController::Instance()) return;

    if (const bool ready = AdReady(); ready != isAdReady) {
        isAdReady = ready;
        SetText(isAdReady ? OriginalText() : DATA_TEXT::NO_VIDEO_AVAIABLE);
        SetButtonEnable(isAdReady);
    }
    UpdateFace();

    if (PlayIconNoVideoAvailable && PlayIconNoVideoAvailable->IsActiveSelf()) {
        PlayIconNoVideoAvailable->SetRotation(PlayIconNoVideoAvailable->Rotation() - SpinDegreesPerFrame);
    }
}

void AdButtonController::UpdateFace() {
    // Its owner may have switched the button off, as the free super cash does while it waits.
    if (const auto* screenButton = GetNode().GetInChildren<UIButtonController>();
        screenButton && !screenButton->IsInteractable()) {
        SetText(DATA_TEXT::NO_VIDEO_AVAIABLE);
        return SetButtonEnable(false);
    }
    // No text is set here: Update wrote the label when readiness changed.
    if (!isAdReady) return SetButtonEnable(false);

    if (MaxAdAvailable != 0 && CurrentAdEndTime != 0) {
        // Whole seconds, rounded down: with 0.9 s left this is 0, and the cooldown counts as over.
        const std::int64_t remaining = (CurrentAdEndTime - Now()) / TicksPerSecond;
        if (remaining > 0) {
            SetButtonEnable(false);
            return SetText("Next video:\n" + NumberFormatter::FormatTimeString(remaining));
        }
        CurrentAdEndTime = 0;
        CurrentAdCount = 0;
        Run(OnAdChange);
    }
    SetText(OriginalText());
    SetButtonEnable(true);
}

void AdButtonController::SetButtonEnable(bool enable) {
    if (PlayIcon && PlayIconNoVideoAvailable) {
        PlayIcon->SetActive(enable);
        PlayIconNoVideoAvailable->SetActive(!enable);
    }
    const Color tint = enable ? colors::White : DisabledTint;
    if (IsUiButton) {
        UiButtonController->SetEnabled(enable);
        if (Image* image = UiButtonController->GetImage()) image->SetColor(tint);
    } else if (SpriteButtonController) {
        SpriteButtonController->SetButtonEnable(enable);
        if (auto* sprite = GetNode().Get<SpriteRenderer>()) sprite->SetColor(tint);
    }
}

}  // namespace vosk

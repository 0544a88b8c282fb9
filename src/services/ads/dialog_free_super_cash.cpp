/*
 * Offers super cash for a video and counts down the wait until the next offer. The end of the wait
 * lives in the save and not in the dialog; Update reads it each frame and draws either the
 * countdown or, through Init, the open offer.
 */
#include "services/ads/dialog_free_super_cash.h"

#include "data/constants/analytic_event.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr Ticks WaitTicks = static_cast<Ticks>(MISC_PARAMS::FREE_SUPER_CASH_TIME_OUT * TicksPerHour);

}  // namespace

void DialogFreeSuperCash::Start() {
    BaseDialog::Start();
    SetTitle(DATA_TEXT::DIALOG_FREE_SUPER_CASH);
    // The ad button reads this at the tap and runs it only after the video has paid out.
    ButtonWatchAd->OnClickCallback = [this] { OnClickWatchAd(); };
    Init();
}

void DialogFreeSuperCash::Init() {
    ButtonWatchAd->SetEnable(true);
    ImageFillBar->SetFillAmount(0);
    TextRemainTime->GetNode().SetActive(false);
}

void DialogFreeSuperCash::OnShow() {
    BaseDialog::OnShow();
    TextContent->SetText(Format(DATA_TEXT::FREE_SUPER_CASH_CONTENT, MISC_PARAMS::FREE_SUPER_CASH_AMOUNT));
    ButtonWatchAd->SetEnable(true);
}

void DialogFreeSuperCash::Update() {
    const Ticks end = Save().FreeCashWatchAdEndTime;
    if (end == 0) return;
    const Ticks now = Now();
    // The saved end is not cleared here, so after the wait Init runs again each frame.
    if (end <= now) return Init();

    const Ticks remaining = end - now;
    TextRemainTime->GetNode().SetActive(true);
    TextRemainTime->SetText(NumberFormatter::FormatTimeString(remaining / TicksPerSecond, true));
    // With a wait of 4 h and 1 h left, the bar stands at 1 - 0.25 = 0.75.
    ImageFillBar->SetFillAmount(1 - static_cast<float>(remaining) / static_cast<float>(WaitTicks));
    // While it waits, the ad button on it reads "No video available".
    ButtonWatchAd->SetEnable(false);
}

void DialogFreeSuperCash::OnClickWatchAd() {
    Log("OnClickWatchAd 1");
    // The wait is set before the cash is given, so it stands even if a later step throws.
    Save().FreeCashWatchAdEndTime = Now() + WaitTicks;
    Log("OnClickWatchAd 2");
    Analytics().LogEvent(ANALYTIC_EVENT::WATCH_AD, "type", "free_super_cash");
    Log("OnClickWatchAd 3");
    AddSuperCash(MISC_PARAMS::FREE_SUPER_CASH_AMOUNT);
    Log("OnClickWatchAd 4");
    CreateReceiveEffectSuperCash(DATA_TEXT::ADD_ITEM, MISC_PARAMS::FREE_SUPER_CASH_AMOUNT);
    Log("OnClickWatchAd 5");
}

}  // namespace vosk

/*
 * Shows the current mine's ad boost as a countdown with two bars, and asks for a longer one when
 * the button is clicked. Update reads the saved end time afresh and works out text and bars from
 * it, so the dialog holds no timer of its own. Init sets the face for no running boost, at the
 * start and again once the time is up.
 */
#include "mine_dialogs/boosts/dialog_x2_ad_boost.h"

#include "data/constants/analytic_event.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine/boosts/boost_controller.h"
#include "model/skill_bonuses.h"
#include "services/duration_text.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
void Dialogx2AdBoost::Start() {
    BaseDialog::Start();
    SetTitle(DATA_TEXT::DIALOG_x2_AD_BOOST_TITLE);
    ButtonWatchAd->OnClickCallback = [this] { OnClickWatchAd(); };
    Init();
}

void Dialogx2AdBoost::Init() {
    ImageFillBar->SetFillAmount(0);
    // Cast before dividing so the share keeps its fraction: a video worth a quarter of the maximum
    // fills 0.25.
    ImageFillBarAlpha->SetFillAmount(static_cast<float>(BoostController::AdBoostx2SingleDuration()) /
                                     static_cast<float>(BoostController::AdBoostx2MaxDuration()));
    TextRemainTime->GetNode().SetActive(false);
}

// The texts depend on the current mine and the player's skills, so they are made anew on each
// showing.
void Dialogx2AdBoost::OnShow() {
    BaseDialog::OnShow();
    const MineSavegame& mine = Data().CurrentMineSavegame();
    MineTypeIcon->SetText(CURRENT_RESOURCE_SPRITE());
    TextContent->SetText(
        Format(DATA_TEXT::AD_BOOST_X2_CONTENT,
               std::string(DATA_TEXT::MINES::CONTINENT_MINES.at(mine.ContinentIndex).at(mine.MineIndex)) + " Mine",
               NumberFormatter::MinifyIncomeFactor(Skills().AdCurrentx2BoostFactor()),
               DurationText(static_cast<std::int64_t>(BoostController::AdBoostx2SingleDuration()))));
}

void Dialogx2AdBoost::Update() {
    const Ticks end = MineBoostx2EndTime();
    // An end time of 0 means there is nothing to count down.
    if (end == 0) return;
    const Ticks now = Now();
    if (end <= now) return Init();

    const Ticks remaining = end - now;
    // The durations are in seconds and the time left in ticks, so they are converted before the
    // division.
    const float max = static_cast<float>(BoostController::AdBoostx2MaxDuration()) * TicksPerSecond;
    const float single = static_cast<float>(BoostController::AdBoostx2SingleDuration()) * TicksPerSecond;
    TextRemainTime->GetNode().SetActive(true);
    TextRemainTime->SetText(NumberFormatter::FormatTimeString(remaining / TicksPerSecond, true));
    ImageFillBar->SetFillAmount(static_cast<float>(remaining) / max);
    // With half the maximum left and a video worth a quarter, the bars stand at 0.5 and 0.75.
    ImageFillBarAlpha->SetFillAmount((static_cast<float>(remaining) + single) / max);
}

void Dialogx2AdBoost::OnClickWatchAd() {
    Log("OnClickWatchAd 1");
    Analytics().LogEvent(ANALYTIC_EVENT::WATCH_AD, "type", "boost_x2_mine");
    Log("OnClickWatchAd 2");
    BoostController::MineAdBoostx2(Save().CurrentMine);
    Log("OnClickWatchAd 3");
}

Ticks Dialogx2AdBoost::MineBoostx2EndTime() {
    return Data().CurrentMineSavegame().MineBoostx2EndTime;
}

}  // namespace vosk

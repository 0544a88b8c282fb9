/*
 * Fills the boost explanation from the live boost state. UpdateData gathers the figures, lets
 * BoostSum::Of turn them into three strings and hands each to its column. It runs on every Update,
 * so the times count down while the dialog is open.
 */
#include "mine_dialogs/boosts/dialog_boost_overview.h"

#include "engine/text/text.h"
#include "mine/boosts/boost_controller.h"
#include "mine_dialogs/boosts/boost_sum.h"
#include "model/skill_bonuses.h"
#include "shell/game.h"

namespace vosk {

void DialogBoostOverview::Start() {
    BaseDialog::Start();
    SetTitle(DATA_TEXT::DIALOG_BOOST_OVERVIEW_TITLE);
}

void DialogBoostOverview::UpdateData() {
    const BoostController& boosts = *Game().BoostController;
    // Items is left out here and filled by the loop below, which copies each pair of factor and
    // time left.
    BoostSum::Figures figures{
        .HaveBoost = boosts.HaveBoost(),
        .ItemFactor = boosts.CurrentItemBoostFactor,
        .PermanentFactor = boosts.CurrentIAPItemBoostFactor(),
        .AdRemainTime = boosts.CurrentAdRemainTime,
        .AdFactor = boosts.CurrentAdBoostFactor(),
        .OneAdFactor = Skills().AdCurrentx2BoostFactor(),
    };
    for (const auto& [factor, remaining] : boosts.BoostItemRemainTime) figures.Items.emplace_back(factor, remaining);
    // All three columns come from the same snapshot, so their lines match.
    const BoostSum sum = BoostSum::Of(figures);
    LeftText->SetText(sum.Left);
    // With no operator to show, the factors stand at the panel's edge instead of after an empty column.
    LeftText->GetNode().SetActive(sum.Left.find_first_not_of('\n') != std::string::npos);
    MiddleText->SetText(sum.Middle);
    RightText->SetText(sum.Right);
}

}  // namespace vosk

/*
 * Lists the active shafts of the open mine with their income and their share of the total, and
 * starts their managers' skills. Showing the dialog builds one row per active shaft, each Update
 * refreshes the figures, and hiding destroys the rows. Rows are known by tier, which is the
 * shaft's place in the mine's list plus one. The shafts are fetched anew through Shafts() at each
 * use, so a mine that has closed leaves nothing to work on.
 */
#include "mine_dialogs/overview/dialog_mine_overview.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine/managers/corridor_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "model/mine_model.h"
#include "model/stations/corridor_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk {
namespace {

namespace AUDIO = DATA_RESOURCES::AUDIO;

constexpr Color Greyed{0.75F, 0.75F, 0.75F, 1};
// A share is shown within these bounds, so that one shaft never reads as all of the income.
constexpr float LeastShare = 0.01F;
constexpr float MostShare = 99.9F;

/// The shafts of the open mine, by tier - 1; none while no mine is open.
const std::vector<CorridorLevelController*>* Shafts() {
    vosk::MineController* mine = Game().MineController;
    if (!mine || !mine->CorridorController) return nullptr;
    return &mine->CorridorController->CorridorLevelControllers;
}

}  // namespace

void DialogMineOverview::Start() {
    BaseDialog::Start();
    SetTitle(DATA_TEXT::DIALOG_MINE_OVERVIEW_TITLE);
    ButtonActiveAll->SetText(DATA_TEXT::DIALOG_OVERVIEW_ACTIVATE);
    ButtonActiveAll->OnClickCallback = [this] { OnClickActivateAll(); };
}

void DialogMineOverview::OnShow() {
    BaseDialog::OnShow();
    ValueGroupController->ValueWhite->SetCoinType(CurrentCoinType());
    CreateData();
}

void DialogMineOverview::OnHide() {
    BaseDialog::OnHide();
    DestroyRows();
}

// The nodes must go before the map is cleared, since the rows are reached through its pointers.
void DialogMineOverview::DestroyRows() {
    for (const auto& [tier, row] : DialogManagerItems) row->GetNode().Destroy();
    DialogManagerItems.clear();
}

void DialogMineOverview::CreateData() {
    DestroyRows();
    // The total needs no share beside it, so its green value stays hidden.
    ValueGroupController->ValueGreen->GetNode().SetActive(false);
    // Without rows nothing refreshes the total, which may still be another mine's.
    ValueGroupController->ValueWhite->SetMoney(0, true, true, "/s");
    ValueGroupController->ValueWhite->SetMoneyBonusColor(false);
    if (const auto* shafts = Shafts()) {
        for (std::size_t i = 0; i < shafts->size(); ++i) {
            // Shafts that are not active get no row, so the tiers in the map may have gaps.
            if ((*shafts)[i]->IsActiveMine()) CreateManagerItem(*(*shafts)[i], static_cast<int>(i) + 1);
        }
    }
    EmptyList->SetActive(DialogManagerItems.empty());
    // Fills the new rows at once instead of leaving them without figures until the next Update.
    UpdateData();
}

void DialogMineOverview::CreateManagerItem(CorridorLevelController& shaft, int tier) {
    auto& row = InstantiateTemplate<DialogManagerItem>(DATA_RESOURCES::PREFAB::DIALOG_MANAGER_ITEM, ScrollViewContent);
    row.Tier = tier;
    CorridorManagerController& seat = *shaft.CorridorManagerController;
    // An empty seat is passed on as null, whatever record the seat controller may still hold.
    row.Init(seat.isEmpty ? nullptr : seat.ManagerSavegame, ManagerArea::Corridor);
    row.SetPopupMineOverview();
    row.TextName->SetText(Format(DATA_TEXT::DIALOG_CORRIDOR_UPGRADE_TITLE, tier, shaft.CorridorModel->Level));
    // The callback keeps the tier rather than the shaft, and OnClickActive looks the shaft up
    // again at the time of the click.
    row.OnClickActive = [this, tier] {
        PlaySound(AUDIO::EFFECT_ACTIVE_SKILL);
        OnClickActive(tier);
    };
    seat.DialogMineOverviewItem = row;
    DialogManagerItems[tier] = &row;
}

void DialogMineOverview::UpdateData() {
    const auto* shafts = Shafts();
    // With no rows or no open mine only the button changes; the total keeps the 0 that CreateData
    // wrote.
    if (DialogManagerItems.empty() || !shafts) return ShowActivateAll(false);
    const MineModel& model = *Game().MineController->MineModel;

    double total = 0;
    bool anyBoosted = false;
    for (const auto& [tier, row] : DialogManagerItems) {
        // A row whose tier lies beyond the present list has no shaft to read and adds nothing to
        // the total.
        if (tier > static_cast<int>(shafts->size())) continue;
        const double income = (*shafts)[tier - 1]->CorridorModel->CompleteDollarPerSecondStat.Value();
        total += income;
        CoinController& value = *row->ValueGroupController->ValueWhite;
        value.SetCoinType(CurrentCoinType());
        value.SetMoney(income, true, true, "/s");
        // Any difference from the calculator's figure counts as boosted, and one such row is
        // enough to colour the total as well.
        const bool boosted = income != model.CorridorTotalExtractionCalculator.CorridorGainPerSercond(tier, 0);
        value.SetMoneyBonusColor(boosted);
        anyBoosted = anyBoosted || boosted;
    }
    ValueGroupController->ValueWhite->SetMoney(total, true, true, "/s");
    ValueGroupController->ValueWhite->SetMoneyBonusColor(anyBoosted);

    bool anyReady = false;
    // The shares need a second pass because the total is known only after the first.
    for (const auto& [tier, row] : DialogManagerItems) {
        const double shown = row->ValueGroupController->ValueWhite->Cash;
        // An income of 30 out of 120 gives 25. A total of 0 avoids the division and ends at the
        // lower bound, 0.01. A lone earner's 100 is cut to the upper bound and then written as
        // 99.99; the exact comparison below works because clamp returns the bound itself.
        const float share = std::clamp(static_cast<float>(total > 0 ? shown / total * 100 : 0), LeastShare, MostShare);
        const std::string text = share == MostShare ? "99.99" : NumberFormatter::MinifyFormat(share);
        row->ValueGroupController->ValueGreen->SetText(text + "%");
        anyReady = anyReady || row->CanStartSkill();
    }
    ShowActivateAll(anyReady);
}

void DialogMineOverview::ShowActivateAll(bool anyReady) {
    ButtonActiveAll->SetInteractable(anyReady);
    ButtonActiveAll->GetImage()->SetColor(anyReady ? colors::White : Greyed);
}

void DialogMineOverview::OnClickActive(int tier) {
    const auto* shafts = Shafts();
    if (!shafts || tier < 1 || tier > static_cast<int>(shafts->size())) return;
    CorridorManagerController& seat = *(*shafts)[tier - 1]->CorridorManagerController;
    // The seat may have been emptied since the row was made, so it is checked again here.
    if (!seat.isEmpty) seat.OnStartEffect();
}

void DialogMineOverview::OnClickActivateAll() {
    if (DialogManagerItems.empty()) return;
    // The sound plays once for the whole batch, since OnClickActive is silent and a single row's
    // button plays it in its own callback.
    PlaySound(AUDIO::EFFECT_ACTIVE_SKILL);
    // The ready tiers are gathered before the first skill starts, so that nothing a start changes
    // can disturb the walk over the rows.
    std::vector<int> ready;
    for (const auto& [tier, row] : DialogManagerItems) {
        if (row->CanStartSkill()) ready.push_back(tier);
    }
    for (const int tier : ready) OnClickActive(tier);
}

}  // namespace vosk

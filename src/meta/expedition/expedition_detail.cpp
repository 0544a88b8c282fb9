/*
 * Fills the dialog with one card for each saved offer and runs the reroll purchase. OnShow and a
 * confirmed reroll both end in UpdateData, which reads the offers from the save again, so the
 * cards hold nothing that must be kept in step by hand. Cards are reused between fills, and those
 * beyond the number of offers are switched off.
 */
#include "meta/expedition/expedition_detail.h"

#include "data/constants/analytic_event.h"
#include "engine/ui/layout.h"
#include "meta/expedition/expedition_component.h"
#include "meta/expedition/expedition_controller.h"
#include "shell/analytics.h"
#include "shell/dialogs/dialog_confirm_purchase.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float RerollPictureScale = 0.4F;

}  // namespace

void ExpeditionDetail::Awake() {
    BaseDialog::Awake();
    buttonExit->OnClickCallback = [this] { OnHide(); };
    ButtonRefresh->OnClickCallback = [this] { Reroll(); };
}

void ExpeditionDetail::OnShow() {
    BaseDialog::OnShow();
    UpdateData();
}

void ExpeditionDetail::Update() {
    ButtonRefresh->GetNode().SetActive(Game().ExpeditionController->ExpeditionRefreshAvailable());
}

void ExpeditionDetail::UpdateData() {
    Update();
    const auto& offers = Save().ExpeditionChooseList;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The index can be at most one past the last card, so a single push is enough: with two
        // cards and three offers, only index 2 creates one.
        if (i == ExpeditionComponents.size()) {
            ExpeditionComponents.push_back(&InstantiateTemplate<ExpeditionComponent>(
                DATA_RESOURCES::PREFAB::EXPEDITION_COMPONENT, ExpeditionContent));
        }
        ExpeditionComponents[i]->GetNode().SetActive(true);
        ExpeditionComponents[i]->SetData(offers[i]);
    }
    for (std::size_t i = offers.size(); i < ExpeditionComponents.size(); ++i) {
        ExpeditionComponents[i]->GetNode().SetActive(false);
    }
    RebuildLayout(*ExpeditionContent);
}

void ExpeditionDetail::Reroll() {
    DialogConfirmPurchase& confirm = Dialogs().DialogConfirmPurchase();
    confirm.OnShow("Reroll Expedition", "Reroll for opportunity of better Expedition!",
                   "You can reroll only one time each day.", DATA_RESOURCES::IMAGE::DIALOG_IDLE_CASH_BACKGROUND_BOOSTED,
                   RerollPictureScale);
    // The refresh runs first because UpdateData reads the list that it changes, and the event is
    // logged only for a confirmed reroll.
    confirm.OnClickConfirm = [this] {
        Game().ExpeditionController->RefreshExpedition(false);
        UpdateData();
        Analytics().LogEvent(ANALYTIC_EVENT::EXPEDITION_REFRESH);
    };
}

}  // namespace vosk

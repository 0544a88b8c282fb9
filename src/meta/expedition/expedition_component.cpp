/*
 * Shows one expedition record on a card and passes its button presses to ExpeditionController or
 * the boost dialog. SetData fills in what is fixed for the record, OnUpdateExpeditionState picks
 * the button for the current state, and Update moves the bar and the countdown while the
 * expedition runs. The record is shared with the save, so a changed start time shows without
 * another SetData.
 */
#include "meta/expedition/expedition_component.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/expedition/dialog_expedition_boost.h"
#include "meta/expedition/expedition_controller.h"
#include "meta/expedition/expedition_detail.h"
#include "meta/expedition/expedition_item_component.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float BoostTextRise = 200;

ExpeditionController& Controller() {
    return *Game().ExpeditionController;
}

}  // namespace

const ExpeditionEntity::Param& ExpeditionComponent::ExpeditionParam() const {
    return Data().ExpeditionDictionary.At(ExpeditionSavegame->Rarity);
}

void ExpeditionComponent::Awake() {
    ButtonStart->OnClickCallback = [this] {
        // There is no record until SetData has run.
        if (!ExpeditionSavegame) return;
        Controller().StartExpedition(ExpeditionSavegame);
        Dialogs().ExpeditionDetail().OnHide();
    };
    ButtonBoost->OnClickCallback = [] { Dialogs().DialogExpeditionBoost().OnShow(); };
    ButtonComplete->OnClickCallback = [] { Controller().CompleteExpedition(); };
}

void ExpeditionComponent::Start() {
    Controller().OnExpeditionStateChange.Add(*this, [this] { OnUpdateExpeditionState(); });
}

void ExpeditionComponent::SetData(std::shared_ptr<vosk::ExpeditionSavegame> record) {
    ExpeditionSavegame = std::move(record);
    // The rarity's index picks both the ribbon and the name, so both lists must follow the order
    // of the enum.
    const int rarity = Index(ExpeditionSavegame->Rarity);
    RibbonImage->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::WORKSHOP_RIBBON_LIST[rarity]));
    TimeFillBar->SetFillAmount(0);
    DurationText->SetText(NumberFormatter::FormatTimeString(ExpeditionSavegame->Duration, false));
    ExpeditionType->SetText(std::string(DATA_TEXT::COLLECTIBLES::LIST[rarity]) + " Expedition");

    const std::vector<int>& rewards = ExpeditionSavegame->ItemID;
    // Cells are kept and reused: a card with three cells that gets two rewards hides the third,
    // and one that gets four creates a fourth. Only the first reward is given to its cell; the
    // others stay without detail.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i == ExpeditionItemComponents.size()) {
            ExpeditionItemComponents.push_back(&InstantiateTemplate<ExpeditionItemComponent>(
                DATA_RESOURCES::PREFAB::EXPEDITION_ITEM_COMPONENT, ExpeditionItemParent));
        }
        ExpeditionItemComponent& cell = *ExpeditionItemComponents[i];
        cell.GetNode().SetActive(true);
        cell.ExpeditionComponent = this;
        cell.SetShowItemDetail(i == 0);
        if (i == 0) cell.SetData(rewards[i]);
    }
    for (std::size_t i = rewards.size(); i < ExpeditionItemComponents.size(); ++i) {
        ExpeditionItemComponents[i]->GetNode().SetActive(false);
    }
    // Comes last because a completed expedition must replace the empty bar and the full duration
    // set above.
    OnUpdateExpeditionState();
}

void ExpeditionComponent::OnUpdateExpeditionState() {
    // A start time of 0 marks an offer not yet started. Its card keeps its buttons as they are,
    // whatever state another expedition is in.
    if (!ExpeditionSavegame || ExpeditionSavegame->StartTime == 0) return;
    const ExpeditionState state = Controller().ExpeditionState;
    ButtonStart->GetNode().SetActive(state == ExpeditionState::Idle);
    ButtonBoost->GetNode().SetActive(state == ExpeditionState::InProgress);
    ButtonComplete->GetNode().SetActive(state == ExpeditionState::Completed);
    if (state == ExpeditionState::Completed) {
        TimeFillBar->SetFillAmount(1);
        DurationText->SetText({});
    }
}

void ExpeditionComponent::Update() {
    if (!ExpeditionSavegame || ExpeditionSavegame->StartTime == 0) return;
    if (Controller().ExpeditionState != ExpeditionState::InProgress) return;
    const Ticks now = Now();
    // Duration is in seconds and the instants are in ticks. With a duration of 3600 seconds, the
    // bar stands at 0.25 after 900; a boost of 900 seconds moves the start back and brings it to
    // 0.5.
    const auto whole = static_cast<float>(ExpeditionSavegame->Duration * TicksPerSecond);
    // The subtraction is done in ticks before the conversion, since a float would lose the
    // precision of a full instant.
    TimeFillBar->SetFillAmount(static_cast<float>(now - ExpeditionSavegame->StartTime) / whole);
    const Ticks left = (ExpeditionController::EndTime(*ExpeditionSavegame) - now) / TicksPerSecond;
    DurationText->SetText(NumberFormatter::FormatTimeString(static_cast<std::int64_t>(left), true));
}

void ExpeditionComponent::BoostAnimation(Ticks ticks) {
    Node& node = AnimationBoostText->GetNode();
    // A position of 0 is a real one: only the first boost measures.
    if (!measured_) {
        AnimationBoostTextInitPositionY = node.LocalPosition().y;
        measured_ = true;
    }
    AnimationBoostText->SetText("-" + NumberFormatter::FormatTimeString(ticks / TicksPerSecond, false));
    // A second boost may come while the text of the last one still rises. The old tweens have to
    // go before position and alpha are reset, or they would work against the new ones.
    Animate(node).Kill();
    Animate(*AnimationBoostText).Kill();
    node.SetActive(true);
    AnimationBoostText->SetAlpha(1);
    node.SetLocalY(AnimationBoostTextInitPositionY);
    Animate(*AnimationBoostText).Fade(0, TweenDuration);
    Animate(node).LocalMoveY(AnimationBoostTextInitPositionY + BoostTextRise, TweenDuration).OnComplete([&node] {
        node.SetActive(false);
    });
}

}  // namespace vosk

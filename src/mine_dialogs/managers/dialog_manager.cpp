/*
 * Keeps a set of cards in step with the manager records of one station. Hiring and seating change
 * the roster, then CheckAssignManagerView moves cards between list and slot, and
 * UpdateBaseManagerController passes the result to the seat in the mine. DialogManagerItems finds
 * a card by buy order, and CurrentAssignManagerItem points at the one in the slot. Filtering runs
 * from ToggleFilterPanel through SetFilter and CheckHideManagerFilter to FitToList, so a changed
 * list ends in a refitted frame. The area and tier must be set before OnShow, since Roster reads
 * them on each call.
 */
#include "mine_dialogs/managers/dialog_manager.h"

#include "data/constants/analytic_event.h"
#include "data/constants/const.h"
#include "data/data_utils.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/managers/corridor_manager_controller.h"
#include "mine/managers/elevator_manager_controller.h"
#include "mine/managers/ground_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/warehouse/ground_controller.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/managers/dialog_manager_sell.h"
#include "mine_dialogs/managers/manager_roster.h"
#include "model/skill_bonuses.h"
#include "shell/analytics.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/ui/frame.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace AUDIO = DATA_RESOURCES::AUDIO;

constexpr float PopScale = 1.05F;
constexpr float PopSeconds = 0.2F;
/// Above this many managers who sit nowhere, the list offers a filter by effect.
constexpr int FilterFrom = 9;
constexpr Color FilterOff{0.8F, 0.8F, 0.8F, 1};
constexpr float ChosenFilterScale = 1.15F;

/// Destroys a card at once for the list's layout, which would count it until the end of the frame.
void Discard(Node& card) {
    card.SetActive(false);
    card.Destroy();
}

}  // namespace

// Made afresh on each call, so it follows a change of mine, area or tier. Keep one no longer than
// a single operation.
ManagerRoster DialogManager::Roster() const {
    return {Data().CurrentMineSavegame(), ManagerArea, CurrentCorridorTier};
}

double DialogManager::CalculateManagerCost(int buyOrder) const {
    return Roster().CalculateManagerCost(buyOrder, Skills().ManagerCostBoost);
}

// HireManager raises the buy order and OnSellManager leaves it alone, so after a sale the next
// hire is still priced at the same order.
double DialogManager::CalculateManagerCost() const {
    return CalculateManagerCost(Roster().ManagerBuyOrder());
}

// Looked up on each use rather than stored, because the mine and the tier can change between two
// showings of the dialog.
BaseManagerController* DialogManager::BaseManagerController() const {
    vosk::MineController* mine = Game().MineController;
    Station* station = mine ? mine->FindStation(ManagerArea, CurrentCorridorTier) : nullptr;
    return station ? &station->Seat() : nullptr;
}

void DialogManager::Start() {
    BaseDialog::Start();
    ButtonCloseDialog = BackgroundDialog()->ButtonClose;
    SetTitle(Roster().DialogTitle());
    ButtonHireManager->SetText(DATA_TEXT::DIALOG_MANAGER_HIRE);
    ButtonHireManager->OnClickCallback = [this] { ClickHireManager(); };
    Game().OnGlobalCashChangeCallback.Add(*this, [this] { OnCashChangeCallback(); });
    InitFilterPanel();
    // Colours the price once by hand, as the callback added above runs on a later change of cash.
    OnCashChangeCallback();
}

void DialogManager::OnShow() {
    BaseDialog::OnShow();
    TextCash->SetCoinType(CurrentCoinType());
    // Cards are kept between showings and rebuilt when their number differs from the records, as
    // on the first showing. A switch to a mine with equally many managers would pass this test,
    // which is why ResetData can be called from outside.
    if (static_cast<int>(DialogManagerItems.size()) != Roster().ManagerSavegames().Count()) {
        ResetData();
        LoadSaveManager();
    }
    if (!DialogManagerItems.empty()) CheckAssignManagerView();
    ToggleFilterPanel();
    // The laboratory may have changed an effect's strength while the dialog was hidden, so the
    // kept cards rewrite their text.
    for (const auto& [buyOrder, card] : DialogManagerItems) card->OnShowUpdate();
    ShowPrice();

    const ManagerRoster roster = Roster();
    const double firstCost = roster.CalculateManagerCost(0, 0);
    // The hint to hire needs three things: nobody hired yet at this station, cash for the first
    // price, and no mine unlocked beyond the first. Without the cash, the hint would point at a
    // hire that fails.
    if (roster.ManagerBuyOrder() == 0 && Data().Cash() >= firstCost && Save().CurrentMineUnlocked == 0) {
        Tutorial().CreateTutorial(TutorialType::DialogHireManager, ButtonHireManager->GetNode(), true, 1, true, 1.3F);
    }
}

void DialogManager::OnHide() {
    BaseDialog::OnHide();
    Tutorial().RemoveTutorial(TutorialType::DialogHireManager, true);
    Tutorial().RemoveTutorial(TutorialType::CloseDialogHireManager, true);
    GrantFirstTaskReward();
}

// Pays once, after the first hire at the ground station of the first mine. The buy order must be
// exactly 1, so closing the dialog before any hire, or after a second one, grants nothing.
void DialogManager::GrantFirstTaskReward() {
    if (ManagerArea != ManagerArea::Ground || Roster().ManagerBuyOrder() != 1 || Save().CurrentMineUnlocked != 0)
        return;
    if (Prefs().GetInt(CONST::COMPLETED_FIRST_TASK) != 0) return;
    // The flag is set before the reward is shown, so another OnHide finds it and returns above.
    Prefs().SetInt(CONST::COMPLETED_FIRST_TASK, 1);
    const ItemsEntity::Param reward{.ItemType = ItemType::AddCashAmount,
                                    .InstantCashAmount = MISC_PARAMS::CASH_REWARD_FIRST_TASK};
    CreateReceiveEffect(DATA_TEXT::CONGRATULATION_TILE, reward, {}, false, DATA_TEXT::FIRST_TASK_COMPLETE);
}

void DialogManager::ResetData() {
    ShowPrice();
    if (CurrentAssignManagerItem) Discard(CurrentAssignManagerItem->GetNode());
    // Cleared along with the map, so that neither keeps a pointer to a destroyed card.
    CurrentAssignManagerItem = nullptr;
    for (const auto& [buyOrder, card] : DialogManagerItems) Discard(card->GetNode());
    DialogManagerItems.clear();
    EmptySeat->SetActive(true);
    EmptyList->SetActive(true);
}

// The price depends on the buy order and its colour on the cash, so both are renewed together.
void DialogManager::ShowPrice() {
    TextCash->SetMoney(CalculateManagerCost());
    OnCashChangeCallback();
}

void DialogManager::OnCashChangeCallback() {
    const bool affordable = Data().Cash() >= CalculateManagerCost();
    TextCash->SetMoneyColor(affordable);
    // It still taps, and the wallet says why it fails.
    ButtonHireManager->SetButtonColorEnable(affordable);
}

// Pays for the next manager and hires him. The price is read before HireManager raises the buy
// order; when UseCash refuses, no record or card is made.
void DialogManager::ClickHireManager() {
    Tutorial().RemoveTutorial(TutorialType::DialogHireManager, true);
    if (Roster().ManagerBuyOrder() <= 0) {
        Tutorial().CreateTutorial(TutorialType::CloseDialogHireManager, ButtonCloseDialog->GetNode(), true, 0.75F, true,
                                  1);
    }
    if (!UseCash(CalculateManagerCost())) return;
    PlaySound(AUDIO::EFFECT_THUEQUANLYTHANHCONG);
    HireManager();
    ToggleFilterPanel();
}

// Draws a new manager, gives him a card and seats him if the seat is free. The buy order stays
// unchanged until the end, because the card and the record are both filed under the current
// number.
void DialogManager::HireManager() {
    const ManagerRoster roster = Roster();
    // A card already filed under this number goes first; otherwise the map entry would be
    // overwritten and the old card would stay in the list without an owner.
    if (DialogManagerItems.contains(roster.ManagerBuyOrder())) DestroyManagerItem(roster.ManagerBuyOrder());
    // The draws are taken in separate statements, since C++ does not fix the order in which the
    // arguments of one call are evaluated.
    const double draw = Rng().Value();
    const double effectDraw = Rng().Value();
    const auto record = roster.NextManagerSavegame(draw, effectDraw);
    CreateManagerItem(record);
    if (!roster.AssignManagerSavegame()) roster.SetAssignManagerSavegame(record);

    // The card moves first, as UpdateBaseManagerController hands CurrentAssignManagerItem on to
    // the seat.
    CheckAssignManagerView();
    UpdateBaseManagerController();
    // New cards are inserted at the top, so the list scrolls there to show the hire.
    ScrollRect->SetOffsetY(0);

    // Raised before ShowPrice, which then shows the price of the following hire: after the first
    // one, that of buy order 1.
    ++roster.ManagerBuyOrder();
    ShowPrice();
    Analytics().LogEvent(ANALYTIC_EVENT::HIRE_MANAGER, "ManagerArea", roster.AnalyticsName());
}

// Each card is put on top of the earlier ones, so the last record walked ends up first in the
// list. Null records get no card.
void DialogManager::LoadSaveManager() {
    for (const auto& [buyOrder, record] : Roster().ManagerSavegames()) {
        if (record) CreateManagerItem(record);
    }
    CheckAssignManagerView();
}

void DialogManager::CreateManagerItem(const std::shared_ptr<ManagerSavegame>& record) {
    auto& card = InstantiateTemplate<DialogManagerItem>(DATA_RESOURCES::PREFAB::DIALOG_MANAGER_ITEM, ScrollViewContent);
    card.GetNode().SetSiblingIndex(0);
    // The card swells to 1.05 and shrinks back, 0.2 seconds each way.
    NewSequence()
        .Append(Animate(card.GetNode()).Scale(PopScale, PopSeconds))
        .Append(Animate(card.GetNode()).Scale(1, PopSeconds));

    // Init leaves the card unassigned, and SetPopupManager then shows both buttons.
    // CheckAssignManagerView later hides the sell button on the seated card.
    card.Init(record, ManagerArea);
    card.SetPopupManager();
    // The callbacks hold the buy order and not the card, so a tap looks up the card and record
    // that are current by then.
    const int buyOrder = record->BuyOrder;
    card.OnClickActive = [this] { OnClickActive(); };
    card.OnClickAssign = [this, buyOrder] { OnAssignManager(buyOrder); };
    card.OnClickSell = [this, buyOrder] { OnClickSellManager(buyOrder); };
    DialogManagerItems[buyOrder] = &card;
    // The filter switches to the new card's effect; with the old choice, a manager just hired
    // could be hidden at once.
    if (card.ManagerParam) CurrentFilter = card.ManagerParam->EffectID;
}

// Removes the card and leaves the record to the caller. An unknown buy order does nothing.
void DialogManager::DestroyManagerItem(int buyOrder) {
    const auto found = DialogManagerItems.find(buyOrder);
    if (found == DialogManagerItems.end()) return;
    // The slot's pointer is dropped before the card goes, or RemoveOldAssignManager would later
    // reach into a destroyed node.
    if (found->second == CurrentAssignManagerItem) CurrentAssignManagerItem = nullptr;
    Discard(found->second->GetNode());
    DialogManagerItems.erase(found);
}

// Seats the manager, or empties the seat if he holds it already. With number 3 seated, a tap on 3
// leaves nobody there, while a tap on 5 seats 5.
void DialogManager::OnAssignManager(int buyOrder) {
    const ManagerRoster roster = Roster();
    const auto seated = roster.AssignManagerSavegame();
    // Must come before the seat changes, because UnAssignManagerStopEffect takes the record to
    // alter from the roster's seat.
    if (seated) UnAssignManagerStopEffect(seated->BuyOrder);
    // A second tap on the seated card gets up.
    const bool getsUp = seated && seated->BuyOrder == buyOrder;
    roster.SetAssignManagerSavegame(getsUp ? nullptr : roster.ManagerSavegames().Get(buyOrder));
    CheckAssignManagerView();
    UpdateBaseManagerController();
}

void DialogManager::UnAssignManagerStopEffect(int buyOrder) {
    const auto found = DialogManagerItems.find(buyOrder);
    if (found == DialogManagerItems.end() || found->second->EffectState != EffectState::Active) return;
    // The active phase ends now, and the cooldown begins.
    const auto seconds = static_cast<Ticks>(found->second->ActiveTime());
    // Moves the start back by the whole active time. With 60 seconds of effect stopped after 10,
    // the start becomes 60 seconds ago, so the card's next ticks turn to a full cooldown.
    // Fractions of a second are cut off.
    if (const auto seated = Roster().AssignManagerSavegame())
        seated->TimeActiveSkill = Now() - seconds * TicksPerSecond;
}

// The tap goes to the seat in the mine, which starts the effect; without an open mine nothing
// happens.
void DialogManager::OnClickActive() {
    if (vosk::BaseManagerController* seat = BaseManagerController()) seat->ClickStartEffect();
}

void DialogManager::CheckAssignManagerView() {
    const auto seated = Roster().AssignManagerSavegame();
    // The record may name a manager who has no card here, and SetAssignManagerView would throw on
    // the missing key.
    if (seated && DialogManagerItems.contains(seated->BuyOrder)) {
        SetAssignManagerView(seated->BuyOrder);
        if (vosk::BaseManagerController* seat = BaseManagerController()) {
            seat->DialogManagerItem = CurrentAssignManagerItem;
        }
    } else {
        RemoveOldAssignManager();
    }
    ToggleFilterPanel();
}

void DialogManager::SetAssignManagerView(int buyOrder) {
    // Returns the former card to the list first, which also shows the empty seat again; the last
    // line hides it.
    RemoveOldAssignManager();
    DialogManagerItem& card = *DialogManagerItems.at(buyOrder);
    card.GetNode().SetParent(*AssignManager);
    card.GetNode().SetLocalPosition({});
    card.SetAssign(true);
    CurrentAssignManagerItem = &card;
    EmptySeat->SetActive(false);
}

void DialogManager::RemoveOldAssignManager() {
    EmptySeat->SetActive(true);
    // A repeated call ends here, so an empty slot stays as it is.
    if (!CurrentAssignManagerItem) return;
    CurrentAssignManagerItem->GetNode().SetParent(*ScrollViewContent);
    CurrentAssignManagerItem->GetNode().SetSiblingIndex(0);
    CurrentAssignManagerItem->SetAssign(false);
    CurrentAssignManagerItem = nullptr;
}

void DialogManager::UpdateBaseManagerController() {
    vosk::BaseManagerController* seat = BaseManagerController();
    if (!seat) return;
    const auto seated = Roster().AssignManagerSavegame();
    if (!seated) return seat->SetActiveManager(true);
    seat->DialogManagerItem = CurrentAssignManagerItem;
    seat->LoadManagerSavegame(seated);
}

void DialogManager::OnClickSellManager(int buyOrder) {
    const auto record = Roster().ManagerSavegames().Get(buyOrder);
    if (!record) return;
    const auto* manager = Data().ManagerParams.Find(record->ManagerID);
    if (!manager) return;
    // The sale dialog calls back for this record alone, whenever its reward comes.
    Ref<DialogManager> self(*this);
    // The callback shares ownership of the record, so it stays valid while the sale is pending.
    // The dialog is held through a Ref and tested first, so a sale that outlives it reports false.
    Dialogs().DialogManagerSell().OnShow(CalculateManagerCost(buyOrder), record->ManagerName, *manager,
                                         [self, record] { return self && self->OnSellManager(record); });
}

bool DialogManager::OnSellManager(const std::shared_ptr<ManagerSavegame>& record) {
    const ManagerRoster roster = Roster();
    // Compares the record itself and not just its number, as another mine can have a manager with
    // the same buy order. Seating is checked again because it may have changed since the sale
    // dialog opened.
    if (roster.ManagerSavegames().Get(record->BuyOrder) != record || roster.IsSeated(*record)) return false;
    DestroyManagerItem(record->BuyOrder);
    // Card and record go together, which keeps their counts equal and spares the next OnShow a
    // rebuild.
    roster.ManagerSavegames().Remove(record->BuyOrder);
    ToggleFilterPanel();
    return true;
}

float DialogManager::Height() {
    return ui::ListDialogHeight(1420);
}

// Binds one button to each effect of the area and hides the rest: with three buttons and two
// effects, the third is switched off.
void DialogManager::InitFilterPanel() {
    const auto effects = Roster().ManagerEffects();
    if (!effects.empty()) CurrentFilter = effects.front();
    for (std::size_t i = 0; i < ButtonFilter.size(); ++i) {
        UIButtonController& button = *ButtonFilter[i];
        button.GetNode().SetActive(i < effects.size());
        if (i >= effects.size()) continue;
        const ManagerEffect effect = effects[i];
        const int kind = Index(DataUtils::GetManagerEffect(effect));
        // The first picture is the button's own.
        if (const auto pictures = button.GetNode().GetAllInChildren<Image>(); pictures.size() > 1) {
            pictures[1]->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::DIALOG_MANAGER_SKILL_FILTER.at(kind)));
        }
        button.OnClickCallback = [this, effect] { SetFilter(effect); };
    }
    ToggleFilterPanel();
}

void DialogManager::ToggleFilterPanel() {
    // With the limit at 9, the panel is hidden at eight managers and appears at nine. It is set
    // before SetFilter, which ends in a check of whether the panel is active.
    FilterPanel->SetActive(Roster().ActiveManager() >= FilterFrom);
    SetFilter(CurrentFilter);
}

void DialogManager::SetFilter(ManagerEffect effect) {
    CurrentFilter = effect;
    const auto effects = Roster().ManagerEffects();
    const auto chosen = std::ranges::find(effects, effect);
    // An effect that this area does not offer leaves the buttons as they are, but the list is
    // still refreshed.
    if (chosen == effects.end() || ButtonFilter.empty()) return CheckHideManagerFilter();
    for (std::size_t i = 0; i < ButtonFilter.size() && i < effects.size(); ++i) {
        Node& button = ButtonFilter[i]->GetNode();
        const bool isChosen = effects[i] == effect;
        // The chosen one stands out, without moving the others.
        button.SetScale(isChosen ? ChosenFilterScale : 1);
        ButtonFilter[i]->GetImage()->SetColor(isChosen ? colors::White : FilterOff);
        if (Node* ring = button.Find("Chosen")) ring->SetActive(isChosen);
    }
    CheckHideManagerFilter();
}

// Decides which cards are visible, then the empty row, then the height. The filter counts only
// while its panel is shown, so a short list hides nobody for his effect.
void DialogManager::CheckHideManagerFilter() {
    const ManagerRoster roster = Roster();
    const bool filtered = FilterPanel->IsActiveSelf();
    for (const auto& [buyOrder, card] : DialogManagerItems) {
        // The seated card stands outside the list and stays visible whatever the filter says.
        if (card == CurrentAssignManagerItem) {
            card->GetNode().SetActive(true);
            continue;
        }
        // A manager who sits at another shaft can be neither seated nor sold from here.
        bool shown = !(card->ManagerSavegame && roster.IsSeatedElsewhere(*card->ManagerSavegame));
        if (filtered && card->ManagerParam && card->ManagerParam->EffectID != CurrentFilter) shown = false;
        card->GetNode().SetActive(shown);
    }
    // An empty list says what it is for.
    const auto listed = std::ranges::count_if(ScrollViewContent->Children(), [](const auto& child) {
        return child->IsActiveSelf() && child->template Get<DialogManagerItem>() && !child->IsDoomed();
    });
    EmptyList->SetActive(listed == 0);
    // Comes last, since the cards and the empty row shown above determine how tall the content is.
    FitToList();
}

void DialogManager::FitToList() {
    ScrollRect->FitBoxToContent(*Panel, Height());
}

}  // namespace vosk

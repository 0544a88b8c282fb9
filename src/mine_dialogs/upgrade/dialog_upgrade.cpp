/*
 * Runs the upgrade dialog of one station, chosen by area and, for shafts, by tier. The station is
 * looked up anew for each use, so nothing here holds on to a model. The chosen step gives a number
 * of levels, and from that follow the price, the gains in the rows and what a tap buys. Start
 * makes the rows and the worker card and adds the listeners; after that, a new step, a purchase or
 * a change of cash refreshes the view. Methods that read the model need CheckNullModel to be false
 * first.
 */
#include "mine_dialogs/upgrade/dialog_upgrade.h"

#include "data/constants/analytic_event.h"
#include "data/constants/color.h"
#include "data/constants/data_const.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/workshop/work_shop.h"
#include "meta/workshop/worker_card.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/warehouse/ground_controller.h"
#include "mine_dialogs/upgrade/dialog_upgrade_item.h"
#include "mine_dialogs/upgrade/upgrade_row.h"
#include "model/stations/station_model.h"
#include "shell/analytics.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk {
namespace {

// A pop grows to 1.12 in 0.1 seconds and settles in twice that, 0.3 seconds in all.
constexpr float PopScale = 1.12F;
constexpr float PopSeconds = 0.1F;

// The stats to show for an area, in display order. The order and count must agree with
// UpgradeRowsOf, because UpdateParam pairs the two lists by index.
std::vector<UpgradeType> UpgradeTypes(ManagerArea area) {
    switch (area) {
        case ManagerArea::Corridor:
            return {DATA_CONST::CORRIDOR_UPGRADE_TYPE.begin(), DATA_CONST::CORRIDOR_UPGRADE_TYPE.end()};
        case ManagerArea::Elevator:
            return {DATA_CONST::ELEVATOR_UPGRADE_TYPE.begin(), DATA_CONST::ELEVATOR_UPGRADE_TYPE.end()};
        case ManagerArea::Ground:
            return {DATA_CONST::GROUND_UPGRADE_TYPE.begin(), DATA_CONST::GROUND_UPGRADE_TYPE.end()};
    }
    return {};
}

}  // namespace

Station* DialogUpgrade::FindStation() const {
    vosk::MineController* mine = Game().MineController;
    Station* station = mine ? mine->FindStation(ManagerArea, CurrentCorridorTier) : nullptr;
    // A shaft that has not been bought has no figures to show.
    if (ManagerArea == ManagerArea::Corridor && station &&
        !static_cast<CorridorLevelController*>(station)->CorridorModel) {
        return nullptr;
    }
    return station;
}

// Call this only when FindStation gives a station, as the result is used without a check.
StationModel& DialogUpgrade::Model() const {
    return FindStation()->Model();
}

int DialogUpgrade::NumberLevelToMax() const {
    return Model().MaxLevel() - Model().Level;
}

bool DialogUpgrade::IsMaxLevel() const {
    return Model().IsMaxLevel();
}

// The fixed steps are cut to the levels that remain: at level 180 of 200, x50 buys min(50, 20) =
// 20. At the cap they give 0. Max asks what the present cash can pay for and raises 0 to 1, so
// that a player who can afford nothing still sees the price of the next level.
int DialogUpgrade::NumberLevelToUpgrade() const {
    switch (UpgradeFactor) {
        case UpgradeFactor::X1: return std::min(1, NumberLevelToMax());
        case UpgradeFactor::X10: return std::min(10, NumberLevelToMax());
        case UpgradeFactor::X50: return std::min(50, NumberLevelToMax());
        case UpgradeFactor::Max: return std::max(Model().GetMaxAffordableNumbersOfLevelsToUpgrade(Data().Cash()), 1);
    }
    return 1;
}

// The price of all these levels together, taken from the model's cost stat and not from the step,
// so a click can price the count it has already fixed.
double DialogUpgrade::CostOf(int levels) const {
    return Model().UpgradeCostStat.ValueAtNextLevel(levels);
}

std::string DialogUpgrade::DialogTitle() const {
    switch (ManagerArea) {
        case ManagerArea::Corridor:
            return Format(DATA_TEXT::DIALOG_CORRIDOR_UPGRADE_TITLE, CurrentCorridorTier, Model().Level);
        case ManagerArea::Ground: return Format(DATA_TEXT::DIALOG_GROUND_UPGRADE_TITLE, Model().Level);
        case ManagerArea::Elevator: return Format(DATA_TEXT::DIALOG_ELEVATOR_UPGRADE_TITLE, Model().Level);
    }
    return {};
}

// True only in the first mine, at level 1 or below, and among the shafts only for the first. The
// null check has to come before Model is read.
bool DialogUpgrade::AwaitsFirstUpgrade() const {
    if (Save().CurrentMineUnlocked != 0 || CheckNullModel()) return false;
    return (ManagerArea != ManagerArea::Corridor || CurrentCorridorTier == 1) && Model().Level <= 1;
}

void DialogUpgrade::Start() {
    BaseDialog::Start();
    ButtonCloseDialog = BackgroundDialog()->ButtonClose;
    for (std::size_t i = 0; i < UpgradeButton.size(); ++i) {
        // The index is captured by value, since each button needs its own step number after the
        // loop has ended.
        UpgradeButton[i]->OnClickCallback = [this, i] { ChooseStep(static_cast<int>(i)); };
    }
    // Rows come before the first UpdateData, because UpdateParam does nothing while the row count
    // differs from the model's.
    CreateRows();
    UpdateData();
    Game().OnGlobalCashChangeCallback.Add(*this, [this] { OnCashChangeCallback(); });
    OnCashChangeCallback();
    ButtonLevelUp->OnClickCallback = [this] { OnClickLevelUp(); };
    // The area's index is taken to start at 1 and the avatar list at 0, hence the subtraction.
    WorkerIcon->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::AVATAR_AREA.at(Index(ManagerArea) - 1)));
    WorkerCard = &InstantiateTemplate<vosk::WorkerCard>(DATA_RESOURCES::PREFAB::WORKER_CARD, WorkerCardSlot);
    // The workshop's card, made to fit the slot.
    const Vec2 card = WorkerCard->GetNode().Size();
    const Vec2 slot = WorkerCardSlot->Size();
    // The smallest ratio wins, so the card keeps its shape and is never enlarged. A 512 x 420 card
    // in a 256 x 336 slot gives min(1, 0.5, 0.8) = 0.5. A card with no size yet is left alone,
    // which also avoids dividing by zero.
    if (card.x > 0 && card.y > 0) WorkerCard->GetNode().SetScale(std::min({1.0F, slot.x / card.x, slot.y / card.y}));
    WorkerCard->button->OnClickCallback = [] { Dialogs().WorkShop().OnShow(); };
    Game().OnWorkshopChangeCallback.Add(*this, [this] { OnWorkshopChangeCallback(); });
    // Adding the listener does not fill the card, so it is called once by hand.
    OnWorkshopChangeCallback();
}

void DialogUpgrade::CreateRows() {
    for (const UpgradeType type : UpgradeTypes(ManagerArea)) {
        auto& row = InstantiateTemplate<DialogUpgradeItem>(DATA_RESOURCES::PREFAB::DIALOG_UPGRADE_ITEM, ParamContent);
        // The rows keep the order of the types, and UpdateParam depends on that.
        row.DialogUpgrade = this;
        row.SetUpgradeType(type);
        DialogUpgradeItems.push_back(&row);
    }
}

void DialogUpgrade::ChooseStep(int step) {
    // The step number is the enum's value, so the buttons must stand in the order of
    // UpgradeFactor.
    UpgradeFactor = vosk::UpgradeFactor{step};
    Node& highlight = ImageChoose->GetNode();
    // It is pinned to its row, so it moves by its pin.
    if (_imageChooseInitPosition == Vec2{}) _imageChooseInitPosition = highlight.AnchoredPosition();
    // Measured from the first step's position and not from the present one, so repeated choices do
    // not add up. Step 2 puts the highlight 2 x 208 = 416 pixels to the right of step 0.
    highlight.SetAnchoredPosition(_imageChooseInitPosition + Vec2{StepPitch * static_cast<float>(step), 0});
    UpdateData();
}

void DialogUpgrade::OnShow() {
    BaseDialog::OnShow();
    // The card and the rows are made in Start. These guards let the dialog be shown before Start
    // has run.
    if (WorkerCard) OnWorkshopChangeCallback();
    UpgradeCostText->SetCoinType(CurrentCoinType());
    if (!DialogUpgradeItems.empty()) UpdateData();

    // AwaitsFirstUpgrade goes first because it is false without a station, which keeps Model and
    // UpgradeCost from being reached. The hint appears only if the player can pay for the step.
    ShowTutorial = AwaitsFirstUpgrade() && Model().Level == 1 && CheckEnoughCash(UpgradeCost());
    if (ShowTutorial) {
        Tutorial().CreateTutorial(TutorialType::DialogLevelUp, ButtonLevelUp->GetNode(), true, 1, true, 1.3F);
    }
}

void DialogUpgrade::OnHide() {
    BaseDialog::OnHide();
    Tutorial().RemoveTutorial(TutorialType::DialogLevelUp, true);
    Tutorial().RemoveTutorial(TutorialType::CloseDialogLevelUp, true);
    // The flag is cleared as it is read, so a second hide does not start the next lesson again.
    if (!std::exchange(ShowTutorial, false)) return;
    // Back to the miner, for the next lesson.
    vosk::MineController* mine = Game().MineController;
    if (mine && mine->CorridorController && !mine->CorridorController->CorridorLevelControllers.empty()) {
        mine->CorridorController->CorridorLevelControllers.front()->CheckToTutWorkerCorridor();
    }
}

void DialogUpgrade::OnClickLevelUp() {
    if (CheckNullModel() || IsMaxLevel()) return;
    // Paying runs the cash listeners, which may change what the step would buy.
    const int levels = NumberLevelToUpgrade();
    const double cost = CostOf(levels);
    Tutorial().RemoveTutorial(TutorialType::DialogLevelUp, true);
    // Nothing has changed on the station yet, so a refused payment can simply return.
    if (!UseCash(cost)) return;
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_LEVELUP);
    // Asked before LevelUp, since the level is above 1 afterwards and the answer would be false.
    if (AwaitsFirstUpgrade()) {
        Tutorial().CreateTutorial(TutorialType::CloseDialogLevelUp, ButtonCloseDialog->GetNode(), true, 0.75F, true, 1);
    }

    Station& station = *FindStation();
    station.LevelUp(levels);
    const char* event = ManagerArea == ManagerArea::Corridor ? ANALYTIC_EVENT::LEVEL_UP_MINE_SHAFT
                        : ManagerArea == ManagerArea::Ground ? ANALYTIC_EVENT::LEVEL_UP_WAREHOUSE
                                                             : ANALYTIC_EVENT::LEVEL_UP_ELEVATOR;
    // Logged after LevelUp, so the event carries the level reached and not the one left.
    Analytics().LogEvent(event, "level", Model().Level);
    UpdateData();
    Celebrate();
}

void DialogUpgrade::Celebrate() {
    // The portrait and the new figures swell and settle, so that the tap is seen to have bought something.
    std::vector<Node*> popped{WorkerCardSlot->Parent()};
    for (const DialogUpgradeItem* row : DialogUpgradeItems) popped.push_back(&row->ValueGroupController->GetNode());
    for (Node* node : popped) {
        // A quick second tap can land in the middle of a pop. Ending the old animation and
        // resetting the scale makes each pop start from 1.
        Animate(*node).Kill();
        node->SetScale(1);
        NewSequence()
            .Append(Animate(*node).Scale(PopScale, PopSeconds))
            .Append(Animate(*node).Scale(1, PopSeconds * 2));
    }
}

void DialogUpgrade::Update() {
    // The figures are also refreshed here, without waiting for a cash or workshop callback.
    UpdateParam();
}

void DialogUpgrade::UpdateData() {
    if (CheckNullModel()) return;
    SetTitle(DialogTitle());
    UpdateCashGroup();
    UpdateParam();
    OnCashChangeCallback();
}

// Sets the button's wording and the progress to the next boost. At the cap there is no next boost
// to measure, so the bar is filled outright and the method returns before the division.
void DialogUpgrade::UpdateCashGroup() {
    const StationModel& model = Model();
    const bool atCap = model.IsMaxLevel();
    SuperCoinText->SetActive(!atCap);
    UpgradeCostText->GetNode().SetActive(!atCap);
    ButtonLevelUp->SetInteractable(!atCap);
    if (atCap) {
        ButtonLevelUpText->SetText(DATA_TEXT::DIALOG_UPGRADE_MAX_LEVEL);
        TextNextBoost->SetText(DATA_TEXT::DIALOG_UPGRADE_MAX_LEVEL_REACH);
        LevelUpFillBar->SetFillAmount(1);
        ButtonLevelUp->SetButtonColorEnable(false);
        return;
    }
    ButtonLevelUpText->SetText(DATA_TEXT::DIALOG_UPGRADE_TEXT);
    TextNextBoost->SetText(Format(DATA_TEXT::DIALOG_UPGRADE_NEXT_BOOST, model.NextBigUpgradeLevel()));
    TextSuperCoin->SetText("+" + ToText(model.NextSuperCashGain()));
    const auto last = static_cast<float>(model.LastBigUpgradeAtLevel());
    const auto next = static_cast<float>(model.NextBigUpgradeLevel());
    // The share of the way between two boosts: at level 30, with boosts at 25 and 50, it is (30 -
    // 25) / (50 - 25) = 0.2.
    LevelUpFillBar->SetFillAmount((static_cast<float>(model.Level) - last) / (next - last));
}

void DialogUpgrade::UpdateParam() {
    if (CheckNullModel()) return;
    const std::vector<UpgradeRow> rows = UpgradeRowsOf(ManagerArea, Model());
    // The counts differ until CreateRows has run. Leaving here keeps the index below within both
    // lists.
    if (rows.size() != DialogUpgradeItems.size()) return;

    const bool atCap = IsMaxLevel();
    const int levels = atCap ? 0 : NumberLevelToUpgrade();
    UpgradeCostText->SetMoney(UpgradeCost(), true, true);
    LevelUpText->SetText(Format(DATA_TEXT::DIALOG_UPGRADE_LEVEL_BUTTON, levels));

    // The total comes first and is shown last: it takes the bonus colour of any row below it.
    bool anyBoosted = false;
    // Counts down without letting the unsigned index wrap: five rows give 4, 3, 2, 1, 0. If only
    // row 3 is boosted, anyBoosted is true from there on, and row 0, whose rule is Any, takes the
    // bonus colour too.
    for (std::size_t i = rows.size(); i-- > 0;) {
        const UpgradeRow& row = rows[i];
        ValueGroupController& pair = *DialogUpgradeItems[i]->ValueGroupController;
        pair.ValueGreen->GetNode().SetActive(!atCap);
        // Counted in the coin of the mine's continent, as the price is.
        pair.ValueWhite->SetCoinType(CurrentCoinType());
        pair.ValueWhite->SetMoney(row.Value(), true, row.ShowMoney, row.Suffix);
        if (!atCap) pair.ValueGreen->SetText(row.GainText(levels));

        const bool boosted = row.BonusRule == UpgradeRow::Bonus::Any   ? anyBoosted
                             : row.BonusRule == UpgradeRow::Bonus::Own ? row.IsBoosted()
                                                                       : false;
        pair.ValueWhite->SetMoneyBonusColor(boosted);
        anyBoosted = anyBoosted || boosted;
    }
}

// Only recolours the price and the button for the chosen step. At the cap it leaves them as
// UpdateCashGroup set them.
void DialogUpgrade::OnCashChangeCallback() {
    if (CheckNullModel() || IsMaxLevel()) return;
    const bool affordable = CheckEnoughCash(UpgradeCost());
    UpgradeCostText->SetMoneyColor(affordable);
    // An unaffordable level-up still taps, and the wallet says why it fails.
    ButtonLevelUp->SetButtonColorEnable(affordable);
}

void DialogUpgrade::OnWorkshopChangeCallback() {
    const bool unlocked = Save().UnlockedWorkshop;
    // Exactly one of the two is active: the card once the workshop is unlocked, the plain portrait
    // before that.
    WorkerCard->GetNode().SetActive(unlocked);
    WorkerIcon->GetNode().Parent()->SetActive(!unlocked);
    if (unlocked) WorkerCard->SetId(Save().CurrentActiveWorkerCard(ManagerArea), false);
}

}  // namespace vosk

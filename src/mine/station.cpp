/*
 * Keeps a station's level the same in its model, on its sign and in the save, and lets the sign
 * show what the cash would buy. A paid upgrade comes in through `LevelUp`, which grants the super
 * cash and then goes through `SetLevel`. The model, the seat and the saved values come from the
 * derived station.
 */
#include "mine/station.h"

#include "mine/managers/base_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/station_hints.h"
#include "model/mine_model.h"
#include "model/stations/station_model.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "shell/widgets/level_text_controller.h"

namespace vosk {

void Station::Start() {
    BaseMineController::Start();
    LevelTextController->OnClickCallback = [this] { OnClickLevelUp(); };
    Game().OnMineCashChangeCallback.Add(*this, [this] { CheckUpgradable(); });
    Game().OnMineWorkshopChangeCallback.Add(*this, [this] { SetSkinWorker(); });
}

MineSavegame& Station::MineSave() const {
    return MineController().MineModel->MineSavegame();
}

void Station::LevelUp(int levelOffset) {
    // Worked out before `SetLevel`, while the model still has the old level: going from 9 by 2,
    // the range must start at 9 and not at 11.
    const double superCash = Model().SuperCashGainInRange(Model().Level, levelOffset);
    if (superCash > 0) AddSuperCash(superCash);
    SetShining(*LevelTextController, false);
    SetLevel(Model().Level + levelOffset);
}

void Station::SetLevel(int level) {
    Model().Level = level;
    LevelTextController->SetLevel(level);
    // `SavedLevel` returns a reference, so this writes into the save.
    SavedLevel() = level;
    MineController().UpdateIdleCash();
    // Comes after the model has its new level, from which the affordable levels are counted.
    CheckUpgradable();
}

void Station::CheckUpgradable() {
    LevelTextController->SetUpgradableByLevel(Model().GetMaxAffordableNumbersOfLevelsToUpgrade(Data().Cash()));
}

void Station::OnActiveManager() {
    // Needs a seated manager whose `ManagerParam` is already set.
    const ManagerEntity::Param& manager = *Seat().ManagerParam;
    Model().SetBonusContainer(manager.EffectID, manager.ManagerID);
}

void Station::OnDeactiveManager() {
    Model().ResetBonusContainer();
}

bool Station::CheckToTutActiveEffectManager() {
    if (!OwnsOneMine() || !CheckHasManager() || Seat().EffectState != EffectState::Ready) return false;
    const Hint hint{.step = Seat().SkillStep(), .spotlightLift = 80};
    hint.MoveTo(*Seat().EffectButton);
    return true;
}

void Station::InitManager() {
    if (std::shared_ptr<ManagerSavegame> manager = SavedManager()) Seat().LoadManagerSavegame(std::move(manager));
}

int Station::SkinIndex() const {
    const int card = Save().CurrentActiveWorkerCard(Seat().ManagerArea());
    // The last digit is the place of the skin, so card 23 gives 3. A negative card falls back to
    // skin 0.
    return card < 0 ? 0 : card % 10;
}

void Station::OnClickLevelUp() {
    Tutorial().RemoveTutorial(TutorialType::ButtonLevelUp, true);
    UpgradeDialog().OnShow();
}

}  // namespace vosk

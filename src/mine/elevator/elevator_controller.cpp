/*
 * Ties the elevator station to the mine: it overrides the lookups of SurfaceStation with the
 * elevator's own model, manager's seat, saved state and upgrade dialog, and hands ore over from
 * the cage to the house's store. The cage's worker runs each trip by itself and calls
 * CompleteCollect at its end, which moves the load and then lets the ground station react. Level
 * and manager are reached through the mine's save at each call, so this class keeps no copy of
 * them.
 */
#include "mine/elevator/elevator_controller.h"
#include "data/constants/animation.h"

#include "data/save/mine_savegame.h"
#include "mine/elevator/elevator_worker_controller.h"
#include "mine/elevator/house_props.h"
#include "mine/managers/elevator_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/station_dialogs.h"
#include "mine/station_hints.h"
#include "mine/warehouse/ground_controller.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/level_text_controller.h"

namespace vosk {

ElevatorModel& ElevatorController::ElevatorModel() const {
    return MineController().MineModel->ElevatorModel;
}

StationModel& ElevatorController::Model() const {
    return ElevatorModel();
}

BaseManagerController& ElevatorController::Seat() const {
    return *ElevatorManagerController;
}

// Gives a reference into the mine's save, so a write through it changes the saved level itself.
int& ElevatorController::SavedLevel() const {
    return MineSave().ElevatorLevel;
}

std::shared_ptr<ManagerSavegame> ElevatorController::SavedManager() const {
    return MineSave().ElevatorManagerSavegame();
}

BaseDialog& ElevatorController::UpgradeDialog() const {
    return Use<StationDialogs>().Upgrade(ManagerArea::Elevator, 1);
}

void ElevatorController::Start() {
    Log("ElevatorController Start .................");
    SurfaceStation::Start();
    const ContinentType continent = CurrentContinent();
    // The house's chute and the cage's falling ore take the same skin, picked by continent and
    // then by mine, so that both show the same ore.
    Props->SetOre(ANIMATION::RESOURCE_SKIN.at(Index(continent)).at(MineController().MineIndex));
    ElevatorWorkerController->SetOre(ANIMATION::RESOURCE_SKIN.at(Index(continent)).at(MineController().MineIndex));
    ElevatorHouseCoinController->SetCoinType(CurrentCoinType());
    CheckUpgradable();
    InitManager();
    SetSkinWorker();
    LoadLevel();
    // With a manager the cage starts its next trip without a tap, so the hint to tap it is for a
    // mine without one.
    if (MineSave().GroundLevel == 0 && !CheckHasManager()) {
        Log("ElevatorController Create Tut WorkerElevator");
        const Hint hint{.step = TutorialType::WorkerElevator,
                        .distance = 1.7F,
                        .spotlight = true,
                        .spotlightScale = 1.5F,
                        .spotlightLift = 30};
        hint.PointAt(*ElevatorWorkerController);
    }
}

void ElevatorController::SetSkinWorker() {
    ElevatorWorkerController->Wear(SkinIndex());
}

void ElevatorController::StartAllWorkers() {
    ElevatorWorkerController->CheckStartWork();
}

void ElevatorController::CompleteCollect() {
    // TakeLoad empties the cage as it gives the amount, so the ore counts once, and it is in the
    // store before the ground station's checks run.
    ElevatorHouseCoinController->AddCash(ElevatorWorkerController->TakeLoad());
    GroundController& ground = *MineController().GroundController;
    ground.CheckToTutWorkerGround();
    ground.CheckShowWorker();
}

void ElevatorController::CheckToTutWorkerElevator() {
    // A cage already on its trip ignores taps, so it gets no hint.
    if (!OwnsOneMine() || !IsNewToPlayer() || ElevatorWorkerController->IsCollecting() || CheckHasManager()) return;
    // Clears the step before a new hint is pointed for the same step.
    Tutorial().RemoveTutorial(TutorialType::WorkerElevator, false);
    const Hint hint{.step = TutorialType::WorkerElevator, .spotlightScale = 1.5F, .spotlightLift = 30};
    hint.PointAt(*ElevatorWorkerController);
}

bool ElevatorController::CheckToTutHireManagerElevator() {
    const Hint hint{.step = TutorialType::HireManager,
                    .distance = 1.5F,
                    .spotlight = true,
                    .spotlightScale = 1.5F,
                    .spotlightLift = 30};
    return CheckToTutHireManager(MISC_PARAMS::ELEVATOR_MANAGER_COST_INIT[0], hint,
                                 *ElevatorManagerController->EmptyManager);
}

}  // namespace vosk

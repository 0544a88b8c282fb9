/*
 * Runs the crew that carries ore to the warehouse and turns each finished trip into cash. Start
 * puts one transporter on the ground before the saved level is loaded, and SetLevel adds more
 * until the model's number is met. A transporter calls back twice on each trip: CheckWorkerLoading
 * when he leaves the elevator house, and OnWorkerComplete once he has unloaded, which pays out,
 * sends him off again under a manager and moves the tutorial on. The amounts that rise from the
 * carts are kept in deliveries_, which LateUpdate clears of dead entries and spaces out.
 */
#include "mine/warehouse/ground_controller.h"

#include "data/save/mine_savegame.h"
#include "engine/core/preferences.h"
#include "mine/amount_crowd.h"
#include "mine/boosts/boost_controller.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/elevator/house_props.h"
#include "mine/managers/ground_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "mine/station_dialogs.h"
#include "mine/station_hints.h"
#include "mine/warehouse/ground_worker_controller.h"
#include "model/mine_model.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/level_text_controller.h"

namespace vosk {
namespace {

/// How far apart the transporters stop, all told.
constexpr float CrewWidth = 0.6F;
// Step between the delays of neighbours in the row: the first gets 0, the second 0.7, the third
// 1.4, so they don't set off as one.
constexpr float StartPitch = 0.7F;

}  // namespace

GroundModel& GroundController::GroundModel() const {
    return MineController().MineModel->GroundModel;
}

StationModel& GroundController::Model() const {
    return GroundModel();
}

BaseManagerController& GroundController::Seat() const {
    return *GroundManagerController;
}

// Gives a reference into the savegame, so a level written through it lands in the save itself.
int& GroundController::SavedLevel() const {
    return MineSave().GroundLevel;
}

std::shared_ptr<ManagerSavegame> GroundController::SavedManager() const {
    return MineSave().GroundManagerSavegame();
}

BaseDialog& GroundController::UpgradeDialog() const {
    return Use<StationDialogs>().Upgrade(ManagerArea::Ground, 1);
}

void GroundController::Start() {
    Log("GroundController Start .................");
    SurfaceStation::Start();
    CheckUpgradable();
    // The first transporter must exist before the hint below, which points at index 0 of the crew.
    AddWorker();
    LoadLevel();
    InitManager();
    // The empty check comes first because a save without shafts has no element 0 to read.
    if (MineSave().CorridorLevel.empty() || MineSave().CorridorLevel[0] <= 1) {
        if (!CheckHasManager()) {
            Log("GroundController Create Tut WorkerGround");
            const Hint hint{.step = TutorialType::WorkerGround,
                            .distance = 1.7F,
                            .spotlight = true,
                            .spotlightScale = 1.3F,
                            .spotlightLift = 80};
            hint.PointAt(GroundWorkerControllers[0]);
        }
    }
}

// Clears the list and makes room in one pass: entries whose label is already gone are dropped, and
// a label the new one would cover is destroyed together with its entry. The new amount goes in
// last, which keeps the list in order of age.
void GroundController::AddDelivery(CoinController& amount) {
    std::erase_if(deliveries_, [&amount](const Ref<CoinController>& older) {
        if (!older) return true;
        if (!AmountsMeet(amount, *older)) return false;
        older->GetNode().Destroy();
        return true;
    });
    deliveries_.emplace_back(amount);
}

void GroundController::LateUpdate() {
    // Labels can be destroyed elsewhere while still listed, so dead references go before the loop
    // below uses the rest.
    std::erase_if(deliveries_, [](const Ref<CoinController>& delivery) { return !delivery; });
    std::vector<const CoinController*> rising;
    // Walks the list backwards, so the newest amount comes first in rising.
    for (auto delivery = deliveries_.rbegin(); delivery != deliveries_.rend(); ++delivery) rising.push_back(*delivery);
    // The first transporter walks in front of the others.
    std::vector<CoinController*> carried;
    for (GroundWorkerController* transporter : GroundWorkerControllers) carried.push_back(transporter->CoinController);
    KeepAmountsApart(rising, carried);
}

// Crew size is read only after the base class has taken the new level. The loop adds and never
// removes: with 1 transporter and a stat of 3 it runs twice, and a lower stat leaves the crew as
// it is.
void GroundController::SetLevel(int level) {
    SurfaceStation::SetLevel(level);
    while (GroundWorkerControllers.Count() < GroundModel().NumberOfWorkersStat.Value()) AddWorker();
}

// The transporter gets his model and his way back to the warehouse before he joins the crew,
// because the two calls at the end go through the whole crew, him included.
void GroundController::AddWorker() {
    auto& transporter = InstantiateTemplate<GroundWorkerController>(DATA_RESOURCES::PREFAB::GROUND_WORKER, &GetNode());
    transporter.GetNode().SetLocalPosition({});
    transporter.GroundWorkerModel = &GroundModel().Worker;
    transporter.GroundController = this;
    GroundWorkerControllers.Add(transporter);
    SetWorkerGroundLength();
    SetSkinWorker();
}

// Goes over the whole row each time someone joins, so earlier transporters get a fresh offset too.
// One who is already walking keeps his current target and uses the new offset from his next leg
// on.
void GroundController::SetWorkerGroundLength() {
    for (int k = 0; k < GroundWorkerControllers.Count(); ++k) {
        GroundWorkerController& transporter = GroundWorkerControllers[k];
        transporter.groundDeltaX = GroundWorkerControllers.OffsetOf(k, CrewWidth);
        transporter.delayTime = StartPitch * static_cast<float>(k);
        transporter.StandInRow(k);
    }
}

void GroundController::SetSkinWorker() {
    const int skin = SkinIndex();
    for (GroundWorkerController* transporter : GroundWorkerControllers) transporter->Wear(skin);
}

void GroundController::CheckStartWork() {
    GroundWorkerControllers.CheckStartWork();
}

void GroundController::StartAllWorkers() {
    GroundWorkerControllers.StartResting();
}

// One transporter still in Loading is enough to keep the animation going. The caller must
// therefore have left that state before calling, as StartMoveBack does.
void GroundController::CheckWorkerLoading() {
    for (const GroundWorkerController* transporter : GroundWorkerControllers) {
        if (transporter->GroundWorkerState == GroundWorkerState::Loading) return;
    }
    MineController().ElevatorController->Props->StopSquirrelAnimation();
}

void GroundController::OnWorkerComplete(GroundWorkerController& transporter) {
    // Read before UseAllCash empties the cart, since the payout below still needs the amount.
    const double cash = transporter.CoinController->Cash;
    transporter.CoinController->UseAllCash();
    // The boost counts at the moment of unloading, not of loading: a load of 50 under a factor of
    // 2 pays 100, even if the boost began on the way.
    AddCash(cash * Game().BoostController->TotalBoostFactor());
    MineSave().MineLastTimeVisit = Now();
    // Without a manager he stays where he is until the next tap.
    if (!GroundManagerController->isEmpty) GroundWorkerControllers.SendAgain(transporter);
    ContinueTutorial();
}

// Lessons run only while the warehouse is at level 1 with a single transporter. One active shaft
// leads to the manager lessons, two to the upgrade lesson, where the elevator is asked first and
// the warehouse only if that returns false.
void GroundController::ContinueTutorial() {
    if (GroundWorkerControllers.Count() != 1 || GroundModel().Level != 1) return;
    const int shafts = MineController().CorridorController->NumberActiveCorridor();
    if (shafts == 1) return TeachManagers();
    if (shafts == 2 && !MineController().ElevatorController->CheckToTutUgradeLevel()) CheckToTutUgradeLevel();
}

// Each return is a gate, so a later lesson waits until the earlier ones have nothing left to do:
// the shaft's worker and manager, then managers for elevator and warehouse, then their active
// effects.
void GroundController::TeachManagers() {
    CorridorLevelController& shaft = *MineController().CorridorController->CorridorLevelControllers.at(0);
    vosk::ElevatorController& elevator = *MineController().ElevatorController;
    if (shaft.CheckToTutWorkerCorridor() || !shaft.CheckHasManager()) return;
    if (elevator.CheckToTutHireManagerElevator() || CheckToTutHireManagerGround()) return;
    if (!elevator.CheckHasManager() || !CheckHasManager()) return;
    if (Tutorial().SpotlightController->isShowing) return;
    if (Prefs().GetInt(CONST::FIRST_ACTIVE_EFFECT_MANAGER) != 0) return;
    // The checks stop at the first false, and the flag is stored only when all three stations
    // return true. Until then a later delivery tries again.
    if (shaft.CheckToTutActiveEffectManager() && elevator.CheckToTutActiveEffectManager() &&
        CheckToTutActiveEffectManager()) {
        Prefs().SetInt(CONST::FIRST_ACTIVE_EFFECT_MANAGER, 1);
    }
}

bool GroundController::CheckToTutHireManagerGround() {
    const Hint hint{.step = TutorialType::HireManager,
                    .distance = 1.7F,
                    .spotlight = true,
                    .spotlightScale = 1.5F,
                    .spotlightLift = 30};
    return CheckToTutHireManager(MISC_PARAMS::GROUND_MANAGER_COST_INIT[0], hint, GroundManagerController->GetNode());
}

// Does nothing once the crew works or a manager is seated. A hint of the same step is taken down
// first, so the new one replaces it.
void GroundController::CheckToTutWorkerGround() {
    if (!IsNewToPlayer() || GroundWorkerControllers.IsWorking() || CheckHasManager()) return;
    Tutorial().RemoveTutorial(TutorialType::WorkerGround, false);
    const Hint hint{.step = TutorialType::WorkerGround, .distance = 1.7F, .spotlightScale = 1.3F, .spotlightLift = 80};
    hint.PointAt(GroundWorkerControllers[0]);
}

}  // namespace vosk

/*
 * Grows the column of shafts one level at a time and decides what follows a shaft that has just
 * opened: the next level, a barrier with its delay and cost, or nothing. A paid shaft runs from
 * StartNewShaftAnimation through the level's InitNewShaft back into OnBuyNewShaft, which extends
 * the column. An opened barrier runs from UnlockCompleteAnimation to OnUnlockComplete. The length
 * of the saved level list tells whether a barrier was opened before, so it matters as much as the
 * values in the list.
 */
#include "mine/shafts/corridor_controller.h"

#include <algorithm>

#include "data/save/mine_savegame.h"
#include "engine/world/sprite_renderer.h"
#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/mine_controller.h"
#include "mine/mine_layout.h"
#include "mine/scenery/mine_effect_controller.h"
#include "mine/scenery/tier_mile_stone_controller.h"
#include "mine/scenery/underground_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "model/mine_model.h"
#include "shell/game.h"

namespace vosk {
namespace {

constexpr int ShaftsPerBarrier = 5;
constexpr double NewShaftPause = 0.5;
constexpr double CelebrationSeconds = 1;

}  // namespace

void CorridorController::Awake() {
    BaseMineController::Awake();
    using namespace DATA_RESOURCES::IMAGE;
    const ContinentType continent = CurrentContinent();
    StartElevator->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_ELEVATOR_DOWN(continent)));
    EndElevator->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_ELEVATOR_END(continent)));
    FirstRockLayer->SetSprite(LoadSprite(GAMEPLAY_CONTINENT_FIRST_ROCK(continent)));
}

int CorridorController::NumberActiveCorridor() const {
    return static_cast<int>(std::ranges::count_if(
        CorridorLevelControllers, [](const CorridorLevelController* level) { return level->IsActiveMine(); }));
}

void CorridorController::CreateCorridorLevel() {
    const int index = LevelCount();
    auto& level = InstantiateTemplate<CorridorLevelController>(DATA_RESOURCES::PREFAB::CORRIDOR_LEVEL, &GetNode());
    level.GetNode().SetLocalPosition({0, mine_layout::ShaftY(index + 1)});
    std::vector<int>& saved = MineController().MineModel->MineSavegame().CorridorLevel;
    // A loaded save already has its entry; a new shaft gets 0, not bought. The entry must exist
    // before the level calls SavedLevel, which throws on a missing index.
    if (std::ssize(saved) < index + 1) saved.push_back(0);
    level.GetNode().SetActive(true);
    level.Init(index + 1);
    level.CorridorController = this;
    CorridorLevelControllers.push_back(&level);
}

void CorridorController::OnBuyNewShaft() {
    const int count = LevelCount();
    EndElevator->GetNode().SetLocalY(EndElevator->GetNode().LocalPosition().y - mine_layout::TierHeight);
    // With one level nothing is added here, since shaft 1 leaves the second to CompleteTutorial.
    if (count >= 2 && count < MISC_PARAMS::CORRIDOR_MAX_TIER) {
        if (MISC_PARAMS::MILE_STONE_DELAY_TIME.at(count) <= 0) {
            CreateCorridorLevel();
        } else if (std::ssize(MineController().MineModel->MineSavegame().CorridorLevel) > count) {
            // A sixth entry beside five levels says that this barrier was opened before, so the
            // rock goes without a celebration.
            OnUnlockComplete();
        } else {
            PlaceBarrier();
        }
    }
    MineController().OnBuyNewShaft();
}

void CorridorController::PlaceBarrier() {
    const int count = LevelCount();
    vosk::MileStoneLockController& lock = *MineController().MileStoneLockController;
    lock.ShowLock(MISC_PARAMS::MILE_STONE_DELAY_TIME.at(count), MISC_PARAMS::MILESTONE_BREAK_COST.at(count));
    lock.GetNode().SetLocalPosition(BarrierRock().LocalPosition());
}

Node& CorridorController::BarrierRock() const {
    // Five levels give 4 / 5 = 0 and ten give 9 / 5 = 1, the entries for the rocks after shafts 5
    // and 10.
    const int index = (LevelCount() - 1) / ShaftsPerBarrier;
    return MineController().UndergroundController->TierMileStoneRock.at(index)->GetNode();
}

void CorridorController::OnUnlockComplete() {
    // The rock must go first: adding level 6 turns the index from 0 to 1, which is the next rock
    // down.
    BarrierRock().SetActive(false);
    CreateCorridorLevel();
}

void CorridorController::StartNewShaftAnimation() {
    StopAllRoutines();
    StartRoutine(NewShaftEnumerator());
}

void CorridorController::UnlockCompleteAnimation() {
    StopAllRoutines();
    // The barrier is gone from this moment, for the save, though the rock still stands for the celebration.
    SaveNextLevel();
    StartRoutine(NewMilestoneEnumerator());
}

void CorridorController::SaveNextLevel() const {
    std::vector<int>& saved = MineController().MineModel->MineSavegame().CorridorLevel;
    // Five levels with five entries gain a sixth; a second call finds six and adds nothing.
    if (std::ssize(saved) <= LevelCount()) saved.push_back(0);
}

Routine CorridorController::NewShaftEnumerator() {
    vosk::MineEffectController& effects = *MineController().MineEffectController;
    // Taken before the pause: InitNewShaft may append the next level, after which back() is
    // another shaft.
    CorridorLevelController& level = *CorridorLevelControllers.back();
    effects.NewShaftEffect->SetPosition(level.GetNode().Position());
    effects.StartNewShaftEffect();
    co_await Seconds{NewShaftPause};
    level.InitNewShaft();
    MineController().OnNewShaftShown();
    co_await Seconds{CelebrationSeconds};
    effects.HideNewShaftEffect();
}

Routine CorridorController::NewMilestoneEnumerator() {
    vosk::MineEffectController& effects = *MineController().MineEffectController;
    effects.NewMilestoneEffect->SetPosition(BarrierRock().Position());
    effects.StartMilestoneEffect();
    co_await Seconds{NewShaftPause};
    OnUnlockComplete();
    co_await Seconds{CelebrationSeconds};
    effects.HideMilestoneEffect();
}

}  // namespace vosk

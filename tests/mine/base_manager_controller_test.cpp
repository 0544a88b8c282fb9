/*
 * Takes a seated shaft manager's skill through ready, active and cooldown, and checks that the
 * seat, the saved record, the station model and the widgets agree at each stage. Open loads a mine
 * with one manager in the first shaft; Shaft and Seat reach the live controllers, so Open has to
 * run first. Play taps and lets time pass, while the record's TimeActiveSkill fixes where the
 * skill stands.
 */
#include "data/save/mine_savegame.h"
#include "engine/text/text.h"
#include "meta/laboratory/skill_controller.h"
#include "mine/managers/corridor_manager_controller.h"
#include "mine/mine_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/shafts/corridor_level_controller.h"
#include "model/stations/corridor_model.h"
#include "shell/game.h"
#include "shell/widgets/sprite_button_controller.h"
#include "station_test.h"

namespace vosk {
namespace {

// The text stops right after TimeActiveSkill, so its user must add the value and two closing
// braces, one for the manager's record and one for the dictionary.
constexpr const char* Seated =
    R"("ElevatorLevel":1,"GroundLevel":1,"CorridorLevel":[20],"CorridorCurrentManager":{"1":0},)"
    R"("CorridorManagerDictionary":{"0":{"ManagerID":21,"BuyOrder":0,"TimeActiveSkill":)";

class BaseManagerControllerTest : public GameTest {
protected:
    /// A shaft manager whose skill is ready.
    void Open() { Play(OpenMine(std::string(Seated) + "0}}")); }
    static CorridorLevelController& Shaft() {
        return *Game().MineController->CorridorController->CorridorLevelControllers.at(0);
    }
    static BaseManagerController& Seat() { return *Shaft().CorridorManagerController; }
};

TEST_F(BaseManagerControllerTest, TheLaboratoryLengthensTheSkillAndShortensItsCooldown) {
    Open();
    const ManagerEntity::Param& manager = *Seat().ManagerParam;
    // The boosts are percentages: 50 makes the skill last 1.5 times as long, 20 cuts the cooldown
    // to 0.8. They are set after the mine is open, so both times must follow them without a
    // reload.
    Game().SkillController->ManagerEffectDurationBoost[ManagerArea::Corridor] = 50;
    Game().SkillController->ManagerCooldownBoost[ManagerArea::Corridor] = 20;
    EXPECT_DOUBLE_EQ(Seat().ActiveTime(), manager.ActiveTime * 1.5);
    EXPECT_DOUBLE_EQ(Seat().CooldownTime(), manager.Cooldown * 0.8);
}

// The skill's clock runs on the wall clock from its saved start, so a seat that loads the record finds it where it
// would have been without the break.
TEST_F(BaseManagerControllerTest, ALoadedRecordFindsTheSkillWhereTheClockHasIt) {
    Open();
    const ManagerEntity::Param& manager = *Seat().ManagerParam;
    struct Case {
        double secondsAgo;
        EffectState state;
    };
    // A start 30 s in the future counts as active, not as ready.
    for (const Case& resumed :
         {Case{manager.ActiveTime / 2, EffectState::Active}, Case{manager.ActiveTime + 5, EffectState::Cooldown},
          Case{manager.ActiveTime + manager.Cooldown + 5, EffectState::Ready}, Case{-30, EffectState::Active}}) {
        std::shared_ptr<ManagerSavegame> record = Save().Mines[0]->CorridorManagerDictionary.At(0);
        const Ticks used = Now() - static_cast<Ticks>(resumed.secondsAgo * TicksPerSecond);
        record->TimeActiveSkill = used;
        Seat().LoadManagerSavegame(record);
        EXPECT_EQ(Seat().EffectState, resumed.state) << resumed.secondsAgo;
        EXPECT_EQ(record->TimeActiveSkill, used);
        // The station carries the effect exactly while the skill is active.
        EXPECT_EQ(Shaft().CorridorModel->BonusContainer.EffectID().has_value(), resumed.state == EffectState::Active);
        EXPECT_EQ(Seat().EffectButton->GetNode().IsActiveSelf(), resumed.state == EffectState::Ready);
        // The frame update has to agree with the load. The 5 s margins keep these 0.1 s from
        // crossing into the next state.
        Play("wait 0.1");
        EXPECT_EQ(Seat().EffectState, resumed.state) << resumed.secondsAgo;
    }
}

TEST_F(BaseManagerControllerTest, ATappedSkillRunsOutThenCoolsDownAndAnEmptiedSeatDropsIt) {
    Open();
    const ManagerEntity::Param& manager = *Seat().ManagerParam;
    Play("tap EffectButton");
    EXPECT_EQ(Seat().EffectState, EffectState::Active);
    EXPECT_NEAR(SecondsOf(Now() - Save().Mines[0]->CorridorManagerDictionary.At(0)->TimeActiveSkill), 0, 0.1);
    Play("wait " + std::to_string(manager.ActiveTime + 0.1));
    EXPECT_EQ(Seat().EffectState, EffectState::Cooldown);
    EXPECT_FALSE(Shaft().CorridorModel->BonusContainer.EffectID().has_value());

    // The button is hidden during the cooldown, so the effect is started by a direct call.
    Seat().OnStartEffect();
    // Despite the argument true, the seat has no active manager after this call.
    Seat().SetActiveManager(true);
    EXPECT_FALSE(Shaft().CorridorModel->BonusContainer.EffectID().has_value());
    EXPECT_FALSE(Seat().EffectButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(Seat().EffectTime->GetNode().IsActiveSelf());
    EXPECT_FALSE(Shaft().CorridorModel->isManagerActive);
}

}  // namespace
}  // namespace vosk

#include "mine/boosts/boost_controller.h"

#include <algorithm>

#include "meta/laboratory/skill_controller.h"
#include "shell/game.h"

namespace vosk {
namespace {

// Four and 32 hours as they come out of single-precision tick counts.
constexpr double SingleBaseSeconds = 14399.9991808;
constexpr double MaxBaseSeconds = 115199.9934464;

}  // namespace

double BoostController::AdBoostx2SingleDuration() {
    return (1 + Game().SkillController->AdSingleBoostx2Duration / 100) * SingleBaseSeconds;
}

double BoostController::AdBoostx2MaxDuration() {
    return (1 + Game().SkillController->AdMaxBoostx2Duration / 100) * MaxBaseSeconds;
}

void BoostController::MineAdBoostx2(int mineOrder) {
    MineSavegame& mine = *Save().Mines.at(mineOrder);
    const Ticks now = Now();
    if (mine.MineBoostx2EndTime == 0) mine.MineBoostx2EndTime = now;
    const Ticks single = static_cast<Ticks>(AdBoostx2SingleDuration()) * TicksPerSecond;
    const Ticks cap = static_cast<Ticks>(AdBoostx2MaxDuration()) * TicksPerSecond;
    mine.MineBoostx2EndTime = std::min(mine.MineBoostx2EndTime + single, now + cap);
}

}  // namespace vosk

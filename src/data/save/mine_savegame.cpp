/*
 * Derives a mine's place, idle earnings and seated managers from its saved fields. A seat holds
 * only a buy order, by which the shared record is looked up in the dictionary of its area, so a
 * manager must be in that dictionary before its seat can return it.
 */
#include "data/save/mine_savegame.h"

#include "data/constants/const.h"

namespace vosk {

std::shared_ptr<MineSavegame> MineSavegame::Create(int mineOrder) {
    auto mine = std::make_shared<MineSavegame>();
    // With five mines to a continent, order 7 gives continent 1 and mine 2; `MineOrder` reverses
    // this.
    mine->ContinentIndex = mineOrder / MinesPerContinent;
    mine->MineIndex = mineOrder % MinesPerContinent;
    return mine;
}

int MineSavegame::BoughtShaftCount() const {
    return static_cast<int>(std::ranges::count_if(CorridorLevel, [](int level) { return level > 0; }));
}

double MineSavegame::CurrentIdleCash() const {
    // With no visit on record, even the banked bonus is left out.
    if (MineLastTimeVisit == 0) return 0;
    // The clock may have been set back.
    const auto seconds = std::clamp<std::int64_t>((engine::Now() - MineLastTimeVisit) / engine::TicksPerSecond, 0,
                                                  CONST::IDLE_MAX_SECONDS);
    // The bonus is added last, so neither the time cap nor the income factor touches it.
    return IdleCash * static_cast<double>(seconds) * CONST::PERMANENT_INCOME_FACTOR + IdleBonusCashGain;
}

std::shared_ptr<ManagerSavegame> MineSavegame::ElevatorManagerSavegame() const {
    // Buy orders start at 0, so an empty seat's -1 matches no entry and `Get` falls back to null.
    return ElevatorManagerDictionary.Get(ElevatorCurrentManager);
}

std::shared_ptr<ManagerSavegame> MineSavegame::GroundManagerSavegame() const {
    return GroundManagerDictionary.Get(GroundCurrentManager);
}

std::shared_ptr<ManagerSavegame> MineSavegame::GetCorridorSavegame(int tier) const {
    return CorridorManagerDictionary.Get(CorridorCurrentManager.Get(tier, EmptySeat));
}

void MineSavegame::SetElevatorManagerSavegame(const std::shared_ptr<ManagerSavegame>& manager) {
    ElevatorCurrentManager = manager ? manager->BuyOrder : EmptySeat;
}

void MineSavegame::SetGroundManagerSavegame(const std::shared_ptr<ManagerSavegame>& manager) {
    GroundCurrentManager = manager ? manager->BuyOrder : EmptySeat;
}

MineSavegame::Managers& MineSavegame::ManagerDictionary(ManagerArea area) {
    if (area == ManagerArea::Elevator) return ElevatorManagerDictionary;
    // An area that is neither elevator nor ground falls to the corridors, here and in
    // `ManagerOrder`.
    return area == ManagerArea::Ground ? GroundManagerDictionary : CorridorManagerDictionary;
}

int& MineSavegame::ManagerOrder(ManagerArea area) {
    if (area == ManagerArea::Elevator) return ElevatorManagerOrder;
    return area == ManagerArea::Ground ? GroundManagerOrder : CorridorManagerOrder;
}

}  // namespace vosk

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/ordered_map.h"
#include "engine/core/wall_clock.h"

namespace vosk {

/// A hired manager. The mine, a seat and a card share one record.
struct ManagerSavegame {
    int ManagerID = 0;  ///< Its row in the manager table.
    std::string ManagerName;
    int BuyOrder = 0;                   ///< Its hire number in its area of the mine, from 0.
    engine::Ticks TimeActiveSkill = 0;  ///< The last use of its skill; 0 while that is ready.
};

/// One owned mine. An instant of 0 is not set.
struct MineSavegame {
    /// By buy order.
    using Managers = OrderedMap<int, std::shared_ptr<ManagerSavegame>>;

    static constexpr int EmptySeat = -1;

    /// A new mine at a place in the order of all mines.
    static std::shared_ptr<MineSavegame> Create(int mineOrder);

    ContinentType Continent() const { return ContinentType{ContinentIndex}; }
    int MineOrder() const { return ContinentIndex * MinesPerContinent + MineIndex; }
    int BoughtShaftCount() const;
    /// What the time away has earned by now, with the permanent double income and the banked bonus.
    double CurrentIdleCash() const;

    // The seats. Null is an empty one.
    std::shared_ptr<ManagerSavegame> ElevatorManagerSavegame() const;
    std::shared_ptr<ManagerSavegame> GroundManagerSavegame() const;
    std::shared_ptr<ManagerSavegame> GetCorridorSavegame(int tier) const;
    void SetElevatorManagerSavegame(const std::shared_ptr<ManagerSavegame>& manager);
    void SetGroundManagerSavegame(const std::shared_ptr<ManagerSavegame>& manager);
    void SetCorridorSavegame(int tier, int buyOrder) { CorridorCurrentManager.Set(tier, buyOrder); }
    void RemoveCorridorSavegame(int tier) { CorridorCurrentManager.Remove(tier); }

    /// The `...ManagerDictionary` and the `...ManagerOrder` of an area.
    Managers& ManagerDictionary(ManagerArea area);
    int& ManagerOrder(ManagerArea area);

    int ContinentIndex = 0;
    int MineIndex = 0;  ///< Within the continent.
    int PrestigeCount = 0;
    double IdleCash = 0;           ///< Per second away.
    double IdleBonusCashGain = 0;  ///< Banked boosts, and idle cash shown but not yet paid; paid by the next claim.
    engine::Ticks MineLastTimeVisit = 0;  ///< The last delivery or claim: where time away begins.
    engine::Ticks MineBoostx2EndTime = 0;

    int MileStoneUnlockState = 0;  ///< The rock barrier: 0 not started, 1 being broken, 2 broken.
    engine::Ticks MileStoneStartTime = 0;
    int AdMileStoneCount = 0;
    engine::Ticks AdMileStoneEndTime = 0;

    int ElevatorLevel = 0;
    int GroundLevel = 0;
    std::vector<int> CorridorLevel;  ///< By tier - 1; 0 is shown but not yet bought.

    // The number of hires so far, which is the next buy order.
    int CorridorManagerOrder = 0;
    int ElevatorManagerOrder = 0;
    int GroundManagerOrder = 0;

    // The buy orders of the seated managers.
    int ElevatorCurrentManager = EmptySeat;
    int GroundCurrentManager = EmptySeat;
    OrderedMap<int, int> CorridorCurrentManager;  ///< By tier; an empty seat has no entry.

    Managers CorridorManagerDictionary;
    Managers ElevatorManagerDictionary;
    Managers GroundManagerDictionary;
};

}  // namespace vosk

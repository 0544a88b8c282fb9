#pragma once

#include <memory>
#include <span>
#include <string>

#include "data/save/mine_savegame.h"

namespace vosk {

/// The hired managers of one kind of station in one mine, with the prices and picks of the next hires. For shafts it
/// speaks of the seat of one shaft.
class ManagerRoster {
public:
    ManagerRoster(MineSavegame& mine, ManagerArea area, int corridorTier = 1)
        : mine_(mine), area_(area), corridorTier_(corridorTier) {}

    ManagerArea Area() const { return area_; }
    MineSavegame::Managers& ManagerSavegames() const { return mine_.ManagerDictionary(area_); }
    /// The number of hires so far, which is the buy order of the next.
    int& ManagerBuyOrder() const { return mine_.ManagerOrder(area_); }

    /// Null while the seat is empty.
    std::shared_ptr<ManagerSavegame> AssignManagerSavegame() const;
    /// Null empties the seat.
    void SetAssignManagerSavegame(const std::shared_ptr<ManagerSavegame>& record) const;
    /// The manager sits at some shaft other than this one.
    bool IsSeatedElsewhere(const ManagerSavegame& record) const;
    /// The manager sits in any seat of its area.
    bool IsSeated(const ManagerSavegame& record) const;
    /// The managers who sit nowhere, which decides whether the list needs a filter.
    int ActiveManager() const;

    /// The price of a hire at that buy order, after the laboratory's discount (a percentage).
    double CalculateManagerCost(int buyOrder, double discount) const;
    std::span<const ManagerEffect> ManagerEffects() const;
    std::string DialogTitle() const;
    /// How the analytics name the area.
    std::string AnalyticsName() const;

    /// A new record for the next hire, stored in the save. `draw` gives numbers from 0 to 1 for a hire past the fixed
    /// list. A record that stood under the same buy order is replaced, and leaves its seat.
    std::shared_ptr<ManagerSavegame> NextManagerSavegame(double draw, double effectDraw) const;

private:
    std::span<const double> ManagerCostInit() const;
    double ManagerCostFactor() const;
    std::span<const int> ManagerStaticList() const;

    MineSavegame& mine_;
    ManagerArea area_;
    int corridorTier_;
};

}  // namespace vosk

/*
 * Answers questions about the managers of one area by reading and writing the mine's save
 * directly, so it holds no manager data of its own. Most methods switch on the area to pick the
 * matching save entry or constant table. A hire takes its price from CalculateManagerCost and its
 * record from NextManagerSavegame, both based on the buy order. Shafts differ from the other two
 * areas in having many seats, told apart by tier.
 */
#include "mine_dialogs/managers/manager_roster.h"

#include <cmath>

#include "data/constants/data_const.h"
#include "data/constants/data_text.h"
#include "data/constants/misc_params.h"

namespace vosk {
namespace {

/// The first, second or third manager of an effect, by a draw from 0 to 1.
int RarityOffset(double draw) {
    // Evenly spread draws give the first manager in 45% of cases, the second in 35% and the third
    // in 20%. The offsets are negative because they are added to three times the effect's index:
    // the effect of index 2 covers the IDs 3, 4 and 5.
    if (draw <= 0.45) return -3;
    return draw <= 0.8 ? -2 : -1;
}

}  // namespace

std::shared_ptr<ManagerSavegame> ManagerRoster::AssignManagerSavegame() const {
    switch (area_) {
        case ManagerArea::Corridor: return mine_.GetCorridorSavegame(corridorTier_);
        case ManagerArea::Ground: return mine_.GroundManagerSavegame();
        case ManagerArea::Elevator: return mine_.ElevatorManagerSavegame();
    }
    return nullptr;
}

void ManagerRoster::SetAssignManagerSavegame(const std::shared_ptr<ManagerSavegame>& record) const {
    switch (area_) {
        case ManagerArea::Corridor:
            if (record) {
                // A shaft's seat takes only the buy order, while the ground and elevator seats
                // take the record itself.
                mine_.SetCorridorSavegame(corridorTier_, record->BuyOrder);
            } else {
                mine_.RemoveCorridorSavegame(corridorTier_);
            }
            break;
        case ManagerArea::Ground: mine_.SetGroundManagerSavegame(record); break;
        case ManagerArea::Elevator: mine_.SetElevatorManagerSavegame(record); break;
    }
}

bool ManagerRoster::IsSeatedElsewhere(const ManagerSavegame& record) const {
    // The ground and the elevator have a single seat each, so there is no other place to sit.
    if (area_ != ManagerArea::Corridor) return false;
    for (const auto& [tier, buyOrder] : mine_.CorridorCurrentManager) {
        if (tier != corridorTier_ && buyOrder == record.BuyOrder) return true;
    }
    return false;
}

bool ManagerRoster::IsSeated(const ManagerSavegame& record) const {
    const auto seated = AssignManagerSavegame();
    return (seated && seated->BuyOrder == record.BuyOrder) || IsSeatedElsewhere(record);
}

int ManagerRoster::ActiveManager() const {
    const int hired = ManagerSavegames().Count();
    if (area_ != ManagerArea::Corridor) return hired;
    int seated = 0;
    // Goes through the seats of every shaft, not just this one. A seat counts only if its buy
    // order is still in the dictionary: five hired and three seats, one of them with an unknown
    // buy order, leave 5 - 2 = 3.
    for (const auto& [tier, buyOrder] : mine_.CorridorCurrentManager) seated += ManagerSavegames().Contains(buyOrder);
    return hired - seated;
}

// Within the table the price is read off by buy order; past its end the last entry is multiplied
// by the factor once for each further hire. With the costs 10 and 100, a factor of 5 and a
// discount of 20, buy order 3 costs 100 * 5 * 5 = 2500, less 20%, so 2000. An area without a table
// costs 0. The buy order must not be negative, as it is used as an index.
double ManagerRoster::CalculateManagerCost(int buyOrder, double discount) const {
    const auto costs = ManagerCostInit();
    if (costs.empty()) return 0;
    const int last = static_cast<int>(costs.size()) - 1;
    const double base =
        buyOrder <= last ? costs[buyOrder] : costs[last] * std::pow(ManagerCostFactor(), buyOrder - last);
    return base * (1 - discount / 100);
}

std::span<const ManagerEffect> ManagerRoster::ManagerEffects() const {
    switch (area_) {
        case ManagerArea::Corridor: return DATA_CONST::CORRIDOR_EFFECTS;
        case ManagerArea::Ground: return DATA_CONST::GROUND_EFFECTS;
        case ManagerArea::Elevator: return DATA_CONST::ELEVATOR_EFFECTS;
    }
    return {};
}

std::string ManagerRoster::DialogTitle() const {
    // The area's index counts from 1 and the table from 0; an area outside the table gets an empty
    // title.
    const int index = Index(area_) - 1;
    return index >= 0 && index < static_cast<int>(DATA_TEXT::MANAGER_AREA.size()) ? DATA_TEXT::MANAGER_AREA[index] : "";
}

std::string ManagerRoster::AnalyticsName() const {
    switch (area_) {
        case ManagerArea::Corridor: return "Corridor";
        case ManagerArea::Ground: return "Ground";
        case ManagerArea::Elevator: return "Elevator";
    }
    return {};
}

// Reads the buy order but does not advance it. The caller has to raise it after the hire, or the
// next call replaces the record made by this one.
std::shared_ptr<ManagerSavegame> ManagerRoster::NextManagerSavegame(double draw, double effectDraw) const {
    const int buyOrder = ManagerBuyOrder();
    const auto fixed = ManagerStaticList();
    int managerID = 0;
    // The first hires follow the area's fixed list and ignore both draws.
    if (buyOrder < static_cast<int>(fixed.size())) {
        managerID = fixed[buyOrder];
    } else {
        const auto effects = ManagerEffects();
        // The cap covers a draw of exactly 1: with four effects 0.6 picks index 2, while 1 would
        // give 4 and is brought back to 3. The area must have at least one effect.
        const auto pick =
            std::min(static_cast<std::size_t>(effectDraw * static_cast<double>(effects.size())), effects.size() - 1);
        managerID = 3 * Index(effects[pick]) + RarityOffset(draw);
    }

    auto record = std::make_shared<ManagerSavegame>(ManagerSavegame{
        .ManagerID = managerID,
        .ManagerName = DialogTitle() + " #" + std::to_string(buyOrder + 1),
        .BuyOrder = buyOrder,
    });
    if (const auto* old = ManagerSavegames().Find(buyOrder); old && *old && IsSeated(**old)) {
        if (AssignManagerSavegame() == *old) SetAssignManagerSavegame(nullptr);
    }
    ManagerSavegames().Set(buyOrder, record);
    return record;
}

std::span<const double> ManagerRoster::ManagerCostInit() const {
    switch (area_) {
        case ManagerArea::Corridor: return MISC_PARAMS::CORRIDOR_MANAGER_COST_INIT;
        case ManagerArea::Ground: return MISC_PARAMS::GROUND_MANAGER_COST_INIT;
        case ManagerArea::Elevator: return MISC_PARAMS::ELEVATOR_MANAGER_COST_INIT;
    }
    return {};
}

double ManagerRoster::ManagerCostFactor() const {
    switch (area_) {
        case ManagerArea::Corridor: return MISC_PARAMS::CORRIDOR_MANAGER_COST_FACTOR;
        case ManagerArea::Ground: return MISC_PARAMS::GROUND_MANAGER_COST_FACTOR;
        case ManagerArea::Elevator: return MISC_PARAMS::ELEVATOR_MANAGER_COST_FACTOR;
    }
    return 0;
}

std::span<const int> ManagerRoster::ManagerStaticList() const {
    switch (area_) {
        case ManagerArea::Corridor: return MISC_PARAMS::CORRIDOR_MANAGER_ORDER;
        case ManagerArea::Ground: return MISC_PARAMS::GROUND_MANAGER_ORDER;
        case ManagerArea::Elevator: return MISC_PARAMS::ELEVATOR_MANAGER_ORDER;
    }
    return {};
}

}  // namespace vosk

/*
 * Turns the curves into the CSV texts of the corridor, elevator and warehouse levels. A `Ladder`
 * describes a station, `Climb` derives cost, rate and reward from it level by level, and
 * `KeepBackJumps` then reshapes the rates around the milestones. The table functions work
 * backwards from the rate to the capacity that yields it. Rates depend on the total spent so far,
 * so changing one price also moves the rates of later levels.
 */
#include "tables/level_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "data/constants/misc_params.h"
#include "tables/curves.h"

// Every number is written with three digits, so a price is exactly what the player reads.

namespace vosk::tables {
namespace {

/// The most of a stretch's growth that is kept back for the milestone at its end.
constexpr double LargestJumpShare = 0.6;

struct Level {
    int number = 0;
    double cost = 0;
    double rate = 0;    ///< Cash per second of the whole station.
    double reward = 0;  ///< Above 0 on a milestone.
};

/// How a station's prices grow and what the amount spent on it earns.
struct Ladder {
    int levelCount = 0;
    double firstCost = 0;
    double secondCost = 0;
    double priceGrowth = 0;
    std::map<int, double> rewards;  ///< By milestone level.
    std::function<double(double spent)> rateFor;
};

/// Bends the smooth rates into a sawtooth: each stretch lags behind, and its milestone catches up in one jump.
void KeepBackJumps(std::vector<Level>& levels, double jump) {
    auto start = levels.begin();
    for (auto end = start + 1; end != levels.end(); ++end) {
        if (end->reward == 0) continue;
        // With a jump of 2 and a stretch that grows 16-fold, log 2 / log 16 keeps back 0.25, so a
        // level at 4 times the start drops to 4^0.75, about 2.8 times. A stretch that only doubles
        // would give 1 and stand still until its milestone, which the cap prevents.
        const double keptBack = std::min(LargestJumpShare, std::log(jump) / std::log(end->rate / start->rate));
        for (auto level = start + 1; level != end; ++level)
            level->rate = start->rate * std::pow(level->rate / start->rate, 1 - keptBack);
        start = end;
    }
}

std::vector<Level> Climb(const Ladder& ladder, const Curves& curves) {
    std::vector<Level> levels;
    double spent = 0;
    for (int number = 1; number <= ladder.levelCount; ++number) {
        // The exponent is 0 on level 2: costs of 10 and 20 with a growth of 1.5 go on with 30 and
        // 45, and `spent` runs through 10, 30, 60 and 105.
        const double cost =
            number == 1 ? ladder.firstCost : ladder.secondCost * std::pow(ladder.priceGrowth, number - 2);
        spent += cost;
        const auto reward = ladder.rewards.find(number);
        levels.push_back({number, cost, ladder.rateFor(spent), reward == ladder.rewards.end() ? 0 : reward->second});
    }
    KeepBackJumps(levels, curves.Number("milestone_jump"));
    return levels;
}

std::map<int, double> Rewards(const Curve& milestones) {
    std::map<int, double> rewards;
    // A place is cut to a whole level, so 10.9 counts as 10, and of two knots on one level the
    // later wins.
    for (const Curve::Knot& knot : milestones.Knots()) rewards[static_cast<int>(knot.at)] = knot.value;
    return rewards;
}

std::vector<Level> ShaftLevels(const Curves& curves, int tier) {
    const double price = curves.Get("shaft_price").Geometric(tier);
    const Curve& payback = curves.Get("payback");
    const double freshness = curves.Number("shaft_freshness");
    const double depletion = curves.Number("shaft_depletion");
    return Climb({.levelCount = MISC_PARAMS::CORRIDOR_MAX_LEVEL,
                  .firstCost = price,
                  .secondCost = price * curves.Number("shaft_second_level"),
                  .priceGrowth = curves.Number("shaft_price_growth"),
                  .rewards = Rewards(curves.Get("shaft_milestones")),
                  .rateFor =
                      [&](double spent) {
                          // On level 1 `spent` equals `price` and the last factor is 1. With a
                          // depletion of 0.5 it has fallen to a half once four times the price is
                          // spent.
                          return spent / payback.PowerLaw(spent) * freshness * std::pow(price / spent, depletion);
                      }},
                 curves);
}

/// Of the elevator or the warehouse.
std::vector<Level> CarrierLevels(const Curves& curves, const std::string& station, int levelCount) {
    std::map<int, double> rewards = Rewards(curves.Get(station + "_milestones"));
    const auto [lastListed, reward] = *rewards.rbegin();
    // Curve values are above 0, so rounding up makes the step at least 1 and the loop below ends.
    // After a last listed milestone at 50, a step of 25 repeats its reward at 75, 100 and so on.
    const int interval = static_cast<int>(std::ceil(curves.Number(station + "_milestones_then_every")));
    for (int level = lastListed + interval; level <= levelCount; level += interval) rewards[level] = reward;

    const Curve& payback = curves.Get("payback");
    const Curve& share = curves.Get(station + "_share");
    return Climb({.levelCount = levelCount,
                  .firstCost = curves.Number(station + "_first_level"),
                  .secondCost = curves.Number(station + "_second_level"),
                  .priceGrowth = curves.Number(station + "_price_growth"),
                  .rewards = std::move(rewards),
                  .rateFor = [&](double spent) { return share.PowerLaw(spent) * spent / payback.PowerLaw(spent); }},
                 curves);
}

}  // namespace

std::string CorridorTable(const Curves& curves) {
    using namespace MISC_PARAMS;
    std::string text =
        "Tier,Level,Cost,NumberOfWorkers,GainPerSecondPerWorker,CapacityPerWorker,WorkerWalkingSpeedPerSecond,"
        "BigUpdate,SuperCashReward\n";
    const double digging = curves.Number("shaft_digging_seconds");
    for (int tier = 1; tier <= CORRIDOR_MAX_TIER; ++tier) {
        for (const Level& level : ShaftLevels(curves, tier)) {
            const double workers = curves.Get("shaft_workers").Stepped(level.number);
            const double speed = curves.Get("shaft_walking_speed").Stepped(level.number);
            const double walk = CORRIDOR_START_LENGTH + CORRIDOR_MAX_LENGTH * (level.number - 1.0) / CORRIDOR_MAX_LEVEL;
            // A round is two walks and one digging. At a rate of 60 with 2 workers, a walk of 10,
            // a speed of 2 and 5 seconds of digging, each worker carries 30 * 15 = 450.
            const double capacity = level.rate / workers * (2 * walk / speed + digging);
            // `{:.3g}` turns 1234567 into 1.23e+06, so whatever reads the table must accept
            // exponents. `{:d}` writes the milestone flag as 0 or 1.
            text += fmt::format("{},{},{:.3g},{},{:.3g},{:.3g},{},{:d},{}\n", tier, level.number, level.cost, workers,
                                capacity / digging, capacity, speed, level.reward > 0, level.reward);
        }
    }
    return text;
}

std::string ElevatorTable(const Curves& curves) {
    std::string text = "Level,Cost,Speed,Capacity,LoadingPerSecond,BigUpdate,SuperCashReward\n";
    for (const Level& level : CarrierLevels(curves, "elevator", MISC_PARAMS::ELEVATOR_MAX_LEVEL)) {
        // The trip time is the same number on every level, so the speed column does not enter into
        // the capacity.
        const double capacity = level.rate * curves.Number("elevator_trip_seconds");
        text += fmt::format("{},{:.3g},{:.3g},{:.3g},{:.3g},{:d},{}\n", level.number, level.cost,
                            curves.Get("elevator_speed").Straight(level.number), capacity,
                            capacity / curves.Number("elevator_loading_seconds"), level.reward > 0, level.reward);
    }
    return text;
}

std::string WarehouseTable(const Curves& curves) {
    std::string text =
        "Level,Cost,NumberOfWorkers,CapacityPerWorker,WorkerWalkingSpeedPerSecond,LoadingPerSecond,BigUpdate,"
        "SuperCashReward\n";
    const double loading = curves.Number("warehouse_loading_seconds");
    for (const Level& level : CarrierLevels(curves, "warehouse", MISC_PARAMS::WAREHOUSE_MAX_LEVEL)) {
        const double workers = curves.Get("warehouse_workers").Stepped(level.number);
        const double speed = curves.Get("warehouse_walking_speed").Stepped(level.number);
        // Loading counts twice a round here, like the walk: a rate of 60, 3 workers, a length of
        // 8, a speed of 2 and 6 seconds of loading give 20 * 2 * 10 = 400.
        const double capacity = level.rate / workers * 2 * (MISC_PARAMS::GROUND_LENGTH / speed + loading);
        text += fmt::format("{},{:.3g},{},{:.3g},{},{:.3g},{:d},{}\n", level.number, level.cost, workers, capacity,
                            speed, capacity / loading, level.reward > 0, level.reward);
    }
    return text;
}

}  // namespace vosk::tables

/*
 * Plays the game by rule and records when marks are reached, how long the waits are and which
 * station holds income back. Play alternates between visits and absences: during a visit
 * BuySomething buys until nothing is worth buying, then Advance moves the clock on and the choices
 * are weighed again. BestUpgrades and NextStep rank choices by seconds, and Buy carries one out.
 * Refresh must follow each change to a mine, because the income functions read the rates stored in
 * it.
 */
#include "pacing/free_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/constants/const.h"
#include "data/constants/misc_params.h"
#include "data/data_manager.h"

namespace vosk::pacing {
namespace {

using namespace MISC_PARAMS;

constexpr double FirstVisit = 45 * Minute;
constexpr double VisitLength = 5 * Minute;
constexpr std::array VisitHours{0.0, 4.0, 9.0, 13.0};
constexpr double ActiveShareOfDay = VisitHours.size() * VisitLength / Day;
/// Of a station without a manager, while the player keeps tapping it.
constexpr double TapShare = 0.5;
/// Deliveries, and idle cash collected on the map, are doubled; the return dialog's base amount is not.
constexpr double Doubled = CONST::PERMANENT_INCOME_FACTOR;
/// How sharply the player's sense of the slowest station falls off: high enough to see the bottleneck, low enough
/// to see that raising a station that is level with it helps a little.
constexpr double Softness = 6;
constexpr double Never = std::numeric_limits<double>::infinity();

// A smooth minimum: inverse sixth powers are summed and the sixth root is taken back. Three
// stations at 10 give about 8.33, and raising one to 20 gives about 8.90, where a plain minimum
// would show no gain. With 1, 10 and 10 the result is practically 1. A rate of zero or less yields
// 0 before it can become a divisor.
double SoftMin(double a, double b, double c) {
    const double most = std::max({a, b, c});
    if (std::min({a, b, c}) <= 0) return 0;
    const auto fall = [most](double x) {  // (most / x) to the power of the softness.
        const double cube = most / x * (most / x) * (most / x);
        return cube * cube;
    };
    static_assert(Softness == 6);
    return most / std::cbrt(std::sqrt(fall(a) + fall(b) + fall(c)));
}

// hires counts the managers already hired in the area, so 0 asks for the first price. Past the
// table the last price grows: with three listed prices, hires 3 costs the last one times growth,
// hires 4 times growth squared.
double HirePrice(ManagerArea area, int hires) {
    const auto& first = area == ManagerArea::Corridor   ? CORRIDOR_MANAGER_COST_INIT
                        : area == ManagerArea::Elevator ? ELEVATOR_MANAGER_COST_INIT
                                                        : GROUND_MANAGER_COST_INIT;
    const double growth = area == ManagerArea::Corridor   ? CORRIDOR_MANAGER_COST_FACTOR
                          : area == ManagerArea::Elevator ? ELEVATOR_MANAGER_COST_FACTOR
                                                          : GROUND_MANAGER_COST_FACTOR;
    if (hires < std::ssize(first)) return first[hires];
    return first.back() * std::pow(growth, hires - static_cast<int>(first.size()) + 1);
}

int ManagerId(ManagerArea area, int hires) {
    const auto& order = area == ManagerArea::Corridor   ? CORRIDOR_MANAGER_ORDER
                        : area == ManagerArea::Elevator ? ELEVATOR_MANAGER_ORDER
                                                        : GROUND_MANAGER_ORDER;
    return order[hires % order.size()];
}

/// A barrier stands below every fifth shaft but the last.
bool BarrierBelow(int shafts) {
    return shafts > 0 && shafts < CORRIDOR_MAX_TIER && MILE_STONE_DELAY_TIME[shafts] > 0;
}

// Keeps the first time only, so callers can test the same condition again and again, and a mark
// survives a prestige that undoes what earned it.
void Reach(Findings& findings, MarkId id, double time, bool reached) {
    auto& mark = findings.marks[static_cast<int>(id)];
    if (reached && !mark) mark = time;
}

}  // namespace

// One mine's model together with the rates derived from it. The stored rates are a snapshot that
// holds until a level, a manager or the number of shafts changes.
struct FreePlayer::Mine {
    int order = 0;
    std::unique_ptr<MineModel> model;
    // Cash per second of the shafts with and without a manager, and of the two carriers.
    double managedShafts = 0;
    // The full rate, as if a manager were there; readers multiply it by the share that tapping
    // achieves.
    double tappedShafts = 0;
    double elevator = 0;
    double warehouse = 0;
    double barrierEnd = Never;  ///< When the barrier below the last shaft is broken; never while not started.

    // The rates at each level, worked out once: they change only with the income factors, which are the model's.
    // The elevator's change with the number of shafts too.
    mutable std::array<std::vector<double>, CORRIDOR_MAX_TIER> shaftRates;
    mutable std::vector<double> elevatorRates;
    mutable int elevatorRatesShafts = -1;
    mutable std::vector<double> warehouseRates;

    double ShaftRate(int tier, int level) const {
        // The calculator expects a rise from the present level, while the memo is indexed by the
        // absolute level, so entries outlive upgrades of the shaft.
        return Memo(shaftRates[tier - 1], CORRIDOR_MAX_LEVEL, level, [&] {
            const CorridorModel& shaft = model->CorridorModels.at(tier);
            return model->CorridorTotalExtractionCalculator.CorridorGainPerSercond(tier, level - shaft.Level);
        });
    }
    double ElevatorRate(int level) const {
        if (elevatorRatesShafts != Shafts()) elevatorRates.clear();
        elevatorRatesShafts = Shafts();
        return Memo(elevatorRates, ELEVATOR_MAX_LEVEL, level, [&] {
            return model->ElevatorTotalExtractionCalculator.GetPossibleTotalExtration(level -
                                                                                      model->ElevatorModel.Level);
        });
    }
    double WarehouseRate(int level) const {
        return Memo(warehouseRates, WAREHOUSE_MAX_LEVEL, level, [&] {
            return model->GroundTotalExtractionCalculator.GetPossibleTotalExtration(level - model->GroundModel.Level);
        });
    }
    // NaN marks a level not yet worked out. The extra entry lets the level itself be the index,
    // and a level out of range makes at() throw.
    static double Memo(std::vector<double>& memo, int levels, int level, const auto& work) {
        if (memo.empty()) memo.assign(levels + 1, std::numeric_limits<double>::quiet_NaN());
        double& rate = memo.at(level);
        if (std::isnan(rate)) rate = work();
        return rate;
    }

    vosk::MineSavegame& Save() const { return model->MineSavegame(); }
    ContinentType Continent() const { return Save().Continent(); }
    int Shafts() const { return model->NumberActiveCorridor(); }
    bool Managed(ManagerArea area) const {
        if (area == ManagerArea::Elevator) return model->ElevatorModel.isManagerActive;
        if (area == ManagerArea::Ground) return model->GroundModel.isManagerActive;
        // One hired manager is enough here, so AllManaged means that the mine can deliver without
        // taps, not that every shaft has a manager.
        return Save().CorridorManagerOrder > 0;
    }
    bool AllManaged() const {
        return Managed(ManagerArea::Elevator) && Managed(ManagerArea::Ground) && Managed(ManagerArea::Corridor);
    }
};

FreePlayer::FreePlayer(std::FILE* trace) : save_(sandbox_.data.SavegameData), trace_(trace) {
    save_.Mines.clear();
    AddMine(0, 0);
}

// Defined here because mines_ owns Mine objects by unique_ptr, whose destruction needs the
// complete type.
FreePlayer::~FreePlayer() = default;

// Appends a mine or, when the order is already in use, replaces it with a bare one, as a prestige
// requires. The order may be at most the present number of mines. Replacement destroys the old
// Mine, so callers must carry on with the returned reference.
FreePlayer::Mine& FreePlayer::AddMine(int order, int prestigeCount) {
    auto mine = MineSavegame::Create(order);
    mine->PrestigeCount = prestigeCount;
    mine->CorridorLevel.assign(CORRIDOR_MAX_TIER, 0);
    if (order < std::ssize(save_.Mines)) {
        save_.Mines[order] = std::move(mine);
    } else {
        save_.Mines.push_back(std::move(mine));
        mines_.emplace_back();
    }
    mines_[order] = std::make_unique<Mine>(Mine{.order = order, .model = std::make_unique<MineModel>(order)});
    Refresh(*mines_[order]);
    return *mines_[order];
}

// The number of managers hired so far becomes the buy order, which serves as dictionary key, as
// index into the list of ids and, for a shaft, as the link from tier to manager. Without a Refresh
// afterwards the shaft's rate stays among the tapped ones.
void FreePlayer::Hire(Mine& mine, ManagerArea area, int tier) {
    vosk::MineSavegame& save = mine.Save();
    const int buyOrder = save.ManagerOrder(area)++;
    auto manager = std::make_shared<ManagerSavegame>(
        ManagerSavegame{.ManagerID = ManagerId(area, buyOrder), .ManagerName = "", .BuyOrder = buyOrder});
    save.ManagerDictionary(area).Set(buyOrder, manager);
    if (area == ManagerArea::Elevator) {
        save.SetElevatorManagerSavegame(manager);
        mine.model->ElevatorModel.isManagerActive = true;
    } else if (area == ManagerArea::Ground) {
        save.SetGroundManagerSavegame(manager);
        mine.model->GroundModel.isManagerActive = true;
    } else {
        save.SetCorridorSavegame(tier, buyOrder);
        mine.model->GetCorridorModel(tier).isManagerActive = true;
    }
}

// Sorts each shaft's rate at its present level into the managed or the tapped sum and rereads the
// carriers. Idle cash is updated too, since CashRate and Advance take it from the save.
void FreePlayer::Refresh(Mine& mine) const {
    MineModel& model = *mine.model;
    mine.managedShafts = mine.tappedShafts = 0;
    for (int tier = 1; tier <= mine.Shafts(); ++tier) {
        const double rate = mine.ShaftRate(tier, model.GetCorridorModel(tier).Level);
        (model.GetCorridorModel(tier).isManagerActive ? mine.managedShafts : mine.tappedShafts) += rate;
    }
    mine.elevator = mine.ElevatorRate(model.ElevatorModel.Level);
    mine.warehouse = mine.WarehouseRate(model.GroundModel.Level);
    model.UpdateIdleCash();
}

/// The player taps the stations of the mine on the screen that have no manager yet: all through the first visit,
/// and in a new mine until it runs by itself.
bool FreePlayer::Tapping(const Mine& mine) const {
    return mine.order == current_ && (time_ < FirstVisit || !mine.AllManaged());
}

/// How much of a mine's slowest rate reaches the player, averaged over the day.
double FreePlayer::Weight(const Mine& mine) const {
    if (mine.order != current_) return Doubled * IDLE_CASH_GAIN_FACTOR;
    if (time_ < FirstVisit) return Doubled;
    return ActiveShareOfDay * Doubled + (1 - ActiveShareOfDay) * IDLE_CASH_GAIN_FACTOR;
}

// Built at the first request for a key and then shared by all mines, so stations with the same key
// must have the same terms. totals holds running sums: level costs of 5, 7 and 9 give 0, 5, 12,
// 21, and climbing from 1 to 3 costs 21 - 5 = 16.
const FreePlayer::Ladder& FreePlayer::LadderOf(const StationModel& station, int key) const {
    Ladder& ladder = ladders_[key];
    if (ladder.totals.empty()) {
        ladder.totals.assign(1, 0);
        ladder.nextMilestone.assign(station.MaxLevel() + 1, -1);
        for (int level = 1; level <= station.MaxLevel(); ++level)
            ladder.totals.push_back(ladder.totals.back() + station.Terms(level).Cost);
        // Runs downwards so that each level can take over the answer of the one above. With big
        // updates at 10 and 25, level 9 gets 10, level 10 gets 25, and levels from 25 on keep -1.
        for (int level = station.MaxLevel() - 1; level >= 0; --level) {
            ladder.nextMilestone[level] =
                station.Terms(level + 1).BigUpdate ? level + 1 : ladder.nextMilestone[level + 1];
        }
    }
    return ladder;
}

double FreePlayer::MineValue(const Mine& mine, double shafts, double elevator, double warehouse) const {
    return Weight(mine) * SoftMin(shafts, elevator, warehouse);
}

namespace {

constexpr std::array CashFields{&SavegameData::Cash, &SavegameData::SandCash, &SavegameData::SakuraCash};

}  // namespace

double& FreePlayer::Cash(ContinentType continent) {
    return save_.*CashFields[Index(continent)];
}

double FreePlayer::Cash(ContinentType continent) const {
    return save_.*CashFields[Index(continent)];
}

// Cash that arrives per second right now, with a hard minimum over the stations. Managed shafts of
// 10, tapped ones of 4, an elevator of 20 without a manager and a managed warehouse of 15 come to
// 12, 10 and 15, so the mine brings in 10, doubled. During an absence the current mine adds
// nothing here; Advance gathers its idle cash separately.
double FreePlayer::CashRate(ContinentType continent) const {
    double rate = 0;
    for (const auto& mine : mines_) {
        if (!mine || mine->Continent() != continent) continue;
        if (mine->order != current_) {
            rate += Doubled * mine->Save().IdleCash;
        } else if (Playing()) {
            const auto share = [&](ManagerArea area) { return mine->Managed(area) ? 1 : TapShare; };
            rate += Doubled * std::min({mine->managedShafts + TapShare * mine->tappedShafts,
                                        share(ManagerArea::Elevator) * mine->elevator,
                                        share(ManagerArea::Ground) * mine->warehouse});
        }
    }
    return rate;
}

// Income averaged over visits and absences, for judging waits and for the samples. A station that
// has no manager and is not tapped counts as 0, which brings the whole mine to 0.
double FreePlayer::ValueRate(ContinentType continent) const {
    double rate = 0;
    for (const auto& mine : mines_) {
        if (!mine || mine->Continent() != continent) continue;
        const bool tapping = Tapping(*mine);
        const auto share = [&](ManagerArea area) { return mine->Managed(area) ? 1 : tapping ? TapShare : 0; };
        const double shafts = mine->managedShafts + (tapping ? TapShare * mine->tappedShafts : 0);
        const double slowest = std::min(
            {shafts, share(ManagerArea::Elevator) * mine->elevator, share(ManagerArea::Ground) * mine->warehouse});
        rate += Weight(*mine) * slowest;
    }
    return rate;
}

// Scores each possible purchase in seconds, lower being better: the wait until the cash is there
// plus the time in which the gain repays what was spent. soonest is the best of all offers,
// affordable the best of those that need no wait. Trial rates are compared with the mine's present
// value, and nothing is bought here.
FreePlayer::Upgrades FreePlayer::BestUpgrades(ContinentType continent) const {
    Upgrades best;
    const double cash = Cash(continent);
    const double income = ValueRate(continent);
    const auto offer = [&](Choice choice, double gain, double spent) {
        if (gain <= 0 || choice.cost < 0) return;
        // With 40 in cash, an income of 2, a cost of 100 that is also what is spent, and a gain of
        // 0.5, the wait is 30 and the payback 200, so the score is 230.
        const double wait = choice.cost <= cash ? 0 : income > 0 ? (choice.cost - cash) / income : Never;
        choice.score = wait + spent / gain;
        if (!best.soonest || choice.score < best.soonest->score) best.soonest = choice;
        if (wait == 0 && (!best.affordable || choice.score < best.affordable->score)) best.affordable = choice;
    };

    for (const auto& owned : mines_) {
        if (!owned || owned->Continent() != continent) continue;
        const Mine& mine = *owned;
        MineModel& model = *mine.model;
        const bool tapping = Tapping(mine);
        const double tap = tapping ? TapShare : 0;
        const auto share = [&](ManagerArea area) { return mine.Managed(area) ? 1 : tap; };
        const double elevator = share(ManagerArea::Elevator) * mine.elevator;
        const double warehouse = share(ManagerArea::Ground) * mine.warehouse;
        const double shafts = mine.managedShafts + tap * mine.tappedShafts;
        const double now = MineValue(mine, shafts, elevator, warehouse);
        const auto value = [&](double s, double e, double w) { return MineValue(mine, s, e, w) - now; };
        // One level, and all the levels up to the next milestone.
        const auto steps = [](const StationModel& station, const Ladder& ladder) {
            // A single level may look poor where a milestone pays well, so both are tried. From
            // level 12 with a milestone at 25 the steps are 1 and 13; from 24, or with no
            // milestone left, the second is 0 and gets skipped.
            const int milestone = ladder.nextMilestone[station.Level];
            return std::array{1, milestone > station.Level + 1 ? milestone - station.Level : 0};
        };

        const int bought = mine.Shafts();
        for (int tier = 1; tier <= bought; ++tier) {
            const CorridorModel& shaft = model.GetCorridorModel(tier);
            const double rate = mine.ShaftRate(tier, shaft.Level);
            const double weight = shaft.isManagerActive ? 1 : tap;
            const Ladder& ladder = LadderOf(shaft, tier);
            for (const int levels : steps(shaft, ladder)) {
                if (levels == 0 || shaft.Level + levels > shaft.MaxLevel()) continue;
                const double cost = ladder.Price(shaft.Level, shaft.Level + levels);
                const double next = mine.ShaftRate(tier, shaft.Level + levels);
                offer({.kind = Choice::Kind::Levels, .mine = mine.order, .tier = tier, .levels = levels, .cost = cost},
                      value(shafts + weight * (next - rate), elevator, warehouse), cost);
            }
            if (!shaft.isManagerActive) {
                // The tapped share of this shaft is in shafts already, so a manager adds only the
                // rest: half the rate while tapping, all of it otherwise.
                const double cost = HirePrice(ManagerArea::Corridor, mine.Save().CorridorManagerOrder);
                offer({.kind = Choice::Kind::Manager, .mine = mine.order, .tier = tier, .cost = cost},
                      value(shafts + (1 - tap) * rate, elevator, warehouse), cost);
            }
        }

        if (bought < CORRIDOR_MAX_TIER) {
            const int tier = bought + 1;
            const CorridorModel& shaft = model.GetCorridorModel(tier);
            const ElevatorModel& lift = model.ElevatorModel;
            // What the elevator would carry at its present level with one more shaft to serve.
            // Only the offer of a shaft without a manager is charged with it.
            const double longerTrip =
                share(ManagerArea::Elevator) *
                ElevatorModel::TransportRate(bought + 1, lift.SpeedInTiersPerSecond(lift.Level),
                                             lift.Capacity(lift.Level), lift.LoadingPerSecond(lift.Level));
            const double price = shaft.UpgradeCostStat.Value();
            const double manager = HirePrice(ManagerArea::Corridor, mine.Save().CorridorManagerOrder);
            // A new shaft is worth what it earns once its cheap levels are bought, not what it earns bare; and the
            // longer trip that it gives the elevator is a matter for the elevator's next levels.
            double gain = 0;
            double spent = price + manager;
            // Seeks the level at which the shaft pays back fastest. If shaft and manager cost 100
            // and add 1, payback takes 100; if 50 more for levels raises the gain to 5, it takes
            // 30, and that pair is kept. No level listed may exceed CORRIDOR_MAX_LEVEL, or the
            // memo throws.
            for (const int level : {1, 10, 25, 50, 100, 200, 400}) {
                const double levels = LadderOf(shaft, tier).Price(1, level);
                const double rate = mine.ShaftRate(tier, level);
                const double more = value(shafts + rate, elevator, warehouse);
                if (more > 0 && (gain <= 0 || (price + manager + levels) / more < spent / gain)) {
                    gain = more;
                    spent = price + manager + levels;
                }
            }
            if (!BarrierBelow(bought) || mine.barrierEnd <= time_) {
                const Choice buy{.kind = Choice::Kind::Shaft,
                                 .mine = mine.order,
                                 .tier = tier,
                                 .withManager = true,
                                 .cost = price + manager};
                // In an untapped mine without shafts the carriers may still stand idle, so the
                // reckoned gain can be 0 and the shaft would never be bought. A gain of 1 with
                // nothing spent leaves the bare wait as score.
                if (bought == 0 && !tapping)
                    offer(buy, 1, 0);
                else
                    offer(buy, gain, spent);
                // Only a player who taps can use a shaft without a manager. It is judged at level
                // 1 and at the tapped share.
                if (tapping) {
                    const double rate = mine.ShaftRate(tier, 1);
                    offer({.kind = Choice::Kind::Shaft, .mine = mine.order, .tier = tier, .cost = price},
                          value(shafts + tap * rate, longerTrip, warehouse), price);
                }
            } else if (mine.barrierEnd == Never) {
                // Breaking the barrier earns nothing by itself, so it borrows the gain of the
                // shaft behind it and bears that shaft's costs as well.
                const double cost = MILESTONE_BREAK_COST[bought];
                offer({.kind = Choice::Kind::Barrier, .mine = mine.order, .tier = tier, .cost = cost}, gain,
                      cost + spent);
            }
        }

        for (const ManagerArea area : {ManagerArea::Elevator, ManagerArea::Ground}) {
            const bool lift = area == ManagerArea::Elevator;
            const StationModel& station =
                lift ? static_cast<const StationModel&>(model.ElevatorModel) : model.GroundModel;
            const Ladder& ladder = LadderOf(station, lift ? ElevatorLadder : WarehouseLadder);
            for (const int levels : steps(station, ladder)) {
                if (levels == 0 || station.Level + levels > station.MaxLevel()) continue;
                const double cost = ladder.Price(station.Level, station.Level + levels);
                const double next = share(area) * (lift ? mine.ElevatorRate(station.Level + levels)
                                                        : mine.WarehouseRate(station.Level + levels));
                offer({.kind = Choice::Kind::Levels, .mine = mine.order, .area = area, .levels = levels, .cost = cost},
                      lift ? value(shafts, next, warehouse) : value(shafts, elevator, next), cost);
            }
            if (!mine.Managed(area)) {
                const double cost = HirePrice(area, mine.Save().ManagerOrder(area));
                const double full = lift ? mine.elevator : mine.warehouse;
                const Choice hire{.kind = Choice::Kind::Manager, .mine = mine.order, .area = area, .cost = cost};
                // A mine that nobody taps earns nothing before its carriers have managers, so they come first.
                if (tapping)
                    offer(hire, lift ? value(shafts, full, warehouse) : value(shafts, elevator, full), cost);
                else
                    offer(hire, 1, 0);
            }
        }
    }
    return best;
}

// Finds the cheapest way to move on: open the continent's next mine, open the next continent once
// its own mines are all open, or prestige one of its mines. The score is the wait alone, so an
// upgrade goes first only if it is bought and paid back before the step could be afforded.
std::optional<FreePlayer::Choice> FreePlayer::NextStep(ContinentType continent) const {
    const int first = Index(continent) * MinesPerContinent;
    if (save_.CurrentContinentUnlocked < Index(continent)) return {};
    const auto& factors = sandbox_.data.MineFactorsEntityParams;
    std::optional<Choice> cheapest;
    const auto offer = [&](Choice choice) {
        if (!cheapest || choice.cost < cheapest->cost) cheapest = choice;
    };

    const int newest = save_.CurrentMineUnlocked;
    // In a continent left behind, the newest mine lies past its end, so neither this branch nor
    // the next applies and only prestiges remain.
    if (newest + 1 < first + MinesPerContinent) {
        offer({.kind = Choice::Kind::NewMine,
               .mine = newest + 1,
               .cost = factors.At((newest + 1) % MinesPerContinent).At(0).Cost});
    } else if (Index(continent) + 1 < ContinentCount && save_.CurrentContinentUnlocked == Index(continent)) {
        offer({.kind = Choice::Kind::Continent,
               .mine = newest + 1,
               .cost = Index(continent) == 0 ? PRICE_CONTINENT_SAND : PRICE_CONTINENT_SAKURA});
    }
    for (const auto& mine : mines_) {
        if (!mine || mine->Continent() != continent) continue;
        const auto* next = factors.At(mine->Save().MineIndex).Find(mine->Save().PrestigeCount + 1);
        if (next) offer({.kind = Choice::Kind::Prestige, .mine = mine->order, .cost = next->Cost});
    }
    if (cheapest) {
        const double cash = Cash(continent);
        const double income = ValueRate(continent);
        cheapest->score = cheapest->cost <= cash ? 0 : income > 0 ? (cheapest->cost - cash) / income : Never;
    }
    return cheapest;
}

// Makes at most one purchase, because each one changes the rates by which the other choices were
// judged. When it returns false, targets_ holds what each unlocked continent is saving for, and
// Play derives its wait from that.
bool FreePlayer::BuySomething() {
    targets_ = {};
    anythingAffordable_ = false;
    for (int index = 0; index <= save_.CurrentContinentUnlocked; ++index) {
        const ContinentType continent{index};
        const double cash = Cash(continent);
        const Upgrades upgrades = BestUpgrades(continent);
        const std::optional<Choice> step = NextStep(continent);
        anythingAffordable_ = anythingAffordable_ || upgrades.affordable || (step && step->cost <= cash);

        // With a step 600 seconds away, an upgrade that takes 30 to afford and 400 to repay goes
        // first; one that scores 900 gives way to saving.
        const bool saving = step && (!upgrades.soonest || step->score < upgrades.soonest->score);
        const std::optional<Choice>& target = targets_[index] = saving ? step : upgrades.soonest;
        if (!target) continue;
        if (target->cost <= cash) {
            Buy(*target);
            return true;
        }
        // What pays for itself before the target can be paid for only brings the target nearer.
        const double rate = CashRate(continent);
        // The present rate counts here, not the daily average. If 1000 are missing at 10 a second,
        // the target is 100 seconds off: an affordable upgrade that repays itself in 80 is bought,
        // one that takes 120 is not.
        const double wait = rate > 0 ? (target->cost - cash) / rate : Never;
        if (upgrades.affordable && upgrades.affordable->score < wait) {
            Buy(*upgrades.affordable);
            return true;
        }
    }
    return false;
}

// Pays for the choice, carries it out and renews rates and marks. The cash is not checked here, so
// the caller must have compared the cost first.
void FreePlayer::Buy(const Choice& choice) {
    // A continent is paid for in the cash of the one before it.
    const bool opening = choice.kind == Choice::Kind::Continent;
    const auto continent = ContinentType{choice.mine / MinesPerContinent - (opening ? 1 : 0)};
    Cash(continent) -= choice.cost;
    // Null for a mine that does not exist yet; the cases that open one set the pointer through
    // AddMine before Refresh uses it.
    Mine* mine = choice.mine < std::ssize(mines_) ? mines_[choice.mine].get() : nullptr;
    switch (choice.kind) {
        case Choice::Kind::Levels: {
            MineModel& model = *mine->model;
            StationModel& station = choice.area == ManagerArea::Elevator
                                        ? static_cast<StationModel&>(model.ElevatorModel)
                                    : choice.area == ManagerArea::Ground ? static_cast<StationModel&>(model.GroundModel)
                                                                         : model.GetCorridorModel(choice.tier);
            // Reckoned before the level rises, since the range starts at the old level.
            save_.SuperCash += station.SuperCashGainInRange(station.Level, choice.levels);
            station.Level += choice.levels;
            if (choice.area == ManagerArea::Elevator)
                mine->Save().ElevatorLevel = station.Level;
            else if (choice.area == ManagerArea::Ground)
                mine->Save().GroundLevel = station.Level;
            else
                mine->Save().CorridorLevel[choice.tier - 1] = station.Level;
            break;
        }
        case Choice::Kind::Shaft:
            mine->Save().CorridorLevel[choice.tier - 1] = 1;
            // The first delivery shows the elevator, and its first trip the warehouse.
            mine->Save().ElevatorLevel = std::max(mine->Save().ElevatorLevel, 1);
            mine->Save().GroundLevel = std::max(mine->Save().GroundLevel, 1);
            if (choice.withManager) Hire(*mine, ManagerArea::Corridor, choice.tier);
            // Without this reset the past end of this barrier would also count for the next one.
            mine->barrierEnd = Never;
            break;
        case Choice::Kind::Manager: Hire(*mine, choice.area, choice.tier); break;
        // The table gives hours. Until then no further shaft is offered in this mine, and Play
        // ends its wait at this moment if nothing comes sooner.
        case Choice::Kind::Barrier: mine->barrierEnd = time_ + MILE_STONE_DELAY_TIME[mine->Shafts()] * Hour; break;
        case Choice::Kind::Prestige: {
            const int count = mine->Save().PrestigeCount + 1;
            save_.SuperCash +=
                sandbox_.data.MineFactorsEntityParams.At(mine->Save().MineIndex).At(count).SuperCashGained;
            // The old Mine is destroyed here, so the pointer has to move to its successor.
            mine = &AddMine(choice.mine, count);
            current_ = choice.mine;
            Reach(findings_, MarkId::FirstPrestige, time_, true);
            break;
        }
        case Choice::Kind::Continent: save_.CurrentContinentUnlocked = Index(continent) + 1; [[fallthrough]];
        case Choice::Kind::NewMine:
            save_.CurrentMineUnlocked = choice.mine;
            mine = &AddMine(choice.mine, 0);
            current_ = choice.mine;
            break;
    }
    save_.CurrentMine = current_;
    Refresh(*mine);

    ++findings_.purchases;
    if (trace_)
        fmt::print(trace_, "{:>10} {} mine {} kind {} tier {} area {} levels {} cost {:.3g} score {:.3g}\n",
                   FormatDuration(time_), findings_.purchases, choice.mine, static_cast<int>(choice.kind), choice.tier,
                   Index(choice.area), choice.levels, choice.cost, choice.score);
    Note();
}

// Measures the spells in which nothing could be bought; one ends when something was bought or is
// affordable. The first measure is cut off at 30 minutes: of a spell from 25 to 40 minutes only 5
// count.
void FreePlayer::NoteWhatCanBeBought(bool bought) {
    if (!bought && !anythingAffordable_) return;
    if (lastBuyable_ < 30 * Minute)
        findings_.longestWaitFirstHalfHour =
            std::max(findings_.longestWaitFirstHalfHour, std::min(time_, 30 * Minute) - lastBuyable_);
    if (!findings_.marks[static_cast<int>(MarkId::Sakura)])
        findings_.longestWaitUpToSakura = std::max(findings_.longestWaitUpToSakura, time_ - lastBuyable_);
    lastBuyable_ = time_;
}

void FreePlayer::Note() {
    const Mine& first = *mines_.front();
    Reach(findings_, MarkId::AllManaged, time_, first.AllManaged());
    Reach(findings_, MarkId::FiveShafts, time_, first.Shafts() >= 5);
    Reach(findings_, MarkId::TenShafts, time_, first.Shafts() >= 10);
    Reach(findings_, MarkId::GoldMine, time_, save_.CurrentMineUnlocked >= 1);
    Reach(findings_, MarkId::Sand, time_, save_.CurrentContinentUnlocked >= 1);
    Reach(findings_, MarkId::Sakura, time_, save_.CurrentContinentUnlocked >= 2);
    Reach(findings_, MarkId::ThirtyShafts, time_,
          std::ranges::any_of(mines_, [](const auto& mine) { return mine->Shafts() == CORRIDOR_MAX_TIER; }));

    // The fifth shaft's price in super cash, as its buy button shows it while the mine earns idle cash.
    if (first.Shafts() == 4 && !findings_.fifthShaftSuperCash && first.Save().IdleCash > 0) {
        const double price = first.model->GetCorridorModel(5).UpgradeCostStat.Value();
        const double perSecond = sandbox_.data.TotalIdleCashByContinent(ContinentType::Grass);
        // A price worth 10000 seconds of idle income gives 0.09 * 10000^0.79, about 130 super
        // cash; one worth 100 seconds gives 3 and is raised to 10.
        const double superCash = std::max(10.0, std::floor(std::pow(price / perSecond, 0.79) * 0.09));
        if (superCash < 10000 && save_.SuperCash >= superCash) findings_.fifthShaftSuperCash = time_;
    }

    const double last = findings_.samples.empty() ? 0 : findings_.samples.back().time;
    // The gaps grow with time, which keeps the list short over a long run: after a sample at 1000
    // seconds the next is due at 1040, after 100000 at 103010.
    if (findings_.samples.empty() || time_ >= last * 1.03 + 10) {
        Sample sample{.time = time_};
        for (int continent = 0; continent < ContinentCount; ++continent)
            sample.income[continent] = ValueRate(ContinentType{continent});
        for (const auto& mine : mines_) sample.shafts += mine->Shafts();
        findings_.samples.push_back(sample);
    }
}

// Lets time pass with all rates held constant, so the caller must choose a step within which
// nothing is bought or finished.
void FreePlayer::Advance(double seconds) {
    const Mine& first = *mines_.front();
    const double fifthPrice = first.model->GetCorridorModel(5).UpgradeCostStat.Value();
    for (int continent = 0; continent <= save_.CurrentContinentUnlocked; ++continent) {
        const double rate = CashRate(ContinentType{continent});
        double& cash = Cash(ContinentType{continent});
        // The price can be reached within the step, so the moment is interpolated before the cash
        // grows: 30 missing at 3 a second gives 10 seconds after time_.
        if (continent == 0 && first.Shafts() == 4 && !findings_.fifthShaftCash && cash + rate * seconds >= fifthPrice)
            findings_.fifthShaftCash = time_ + std::max(0.0, (fifthPrice - cash) / rate);
        cash += rate * seconds;
    }
    // Held apart from the cash because GoAway decides at the return whether it is paid.
    if (!Playing()) pendingIdle_ += mines_[current_]->Save().IdleCash * seconds;

    if (findings_.marks[static_cast<int>(MarkId::AllManaged)]) {
        const Mine& played = *mines_[current_];
        const std::array rates{played.managedShafts, played.elevator, played.warehouse};
        // Adds the time to the slowest of shafts, elevator and warehouse; on a tie the earlier in
        // that order gets it.
        findings_.bottleneckShare[std::ranges::min_element(rates) - rates.begin()] += seconds;
    }
    time_ += seconds;
}

void FreePlayer::GoAway() {
    ++visit_;
    // The division gives the day and the remainder the hour: visit 5 falls on day 1 at
    // VisitHours[1], 28 hours after the start. The hours must rise within a day, or time would run
    // backwards.
    const double start = (visit_ / VisitHours.size()) * Day + VisitHours[visit_ % VisitHours.size()] * Hour;
    Advance(start - time_);
    // The return dialog pays the played mine's time away, without the doubling.
    if (start - visitEnd_ >= CONST::IDLE_MIN_SECONDS) Cash(mines_[current_]->Continent()) += pendingIdle_;
    pendingIdle_ = 0;
    // Set last, because the length of the absence is measured from the end of the previous visit.
    visitEnd_ = start + VisitLength;
}

Findings FreePlayer::Play(double limit) {
    visitEnd_ = FirstVisit;
    Note();
    const auto reached = [this] {
        return std::ranges::all_of(findings_.marks, [](const auto& mark) { return mark.has_value(); });
    };
    while (time_ < limit && !reached()) {
        if (!Playing()) {
            GoAway();
            continue;
        }
        const bool bought = BuySomething();
        NoteWhatCanBeBought(bought);
        if (bought) continue;

        // Waits for whichever comes first: the visit's end, a target within reach or a broken
        // barrier. With 100 seconds left, 600 missing at 12 a second and a barrier due in 80, the
        // clock moves by 50.
        double wait = visitEnd_ - time_;
        for (int continent = 0; continent <= save_.CurrentContinentUnlocked; ++continent) {
            const std::optional<Choice>& target = targets_[continent];
            const double rate = CashRate(ContinentType{continent});
            if (target && rate > 0) wait = std::min(wait, (target->cost - Cash(ContinentType{continent})) / rate);
        }
        for (const auto& mine : mines_) {
            if (mine->barrierEnd > time_) wait = std::min(wait, mine->barrierEnd - time_);
        }
        // Short steps notice lesser purchases as they become affordable, a moment that none of the
        // waits above foresees.
        if (time_ < FirstVisit) wait = std::min(wait, 1.0);
        // Rounding can leave a wait of zero or a hair more; the lower bound makes sure that the
        // loop moves on.
        Advance(std::max(wait, 1e-3));
    }
    if (trace_) {
        for (const auto& mine : mines_) {
            fmt::print(trace_, "mine {} shafts {} barrier {} rates {:.3g} {:.3g} {:.3g} {:.3g} lift {} house {} levels",
                       mine->order, mine->Shafts(), mine->barrierEnd, mine->managedShafts, mine->tappedShafts,
                       mine->elevator, mine->warehouse, mine->model->ElevatorModel.Level,
                       mine->model->GroundModel.Level);
            for (int level : mine->Save().CorridorLevel) fmt::print(trace_, " {}", level);
            fmt::print(trace_, "\n");
        }
    }
    // Turns seconds into shares: 300, 100 and 0 become 0.75, 0.25 and 0. If no time was recorded,
    // the shares stay 0 instead of dividing by zero.
    double managed = 0;
    for (const double share : findings_.bottleneckShare) managed += share;
    for (double& share : findings_.bottleneckShare) share = managed > 0 ? share / managed : 0;
    return findings_;
}

}  // namespace vosk::pacing

/*
 * Describes the stats of a station as rows that the upgrade dialog can show without knowing the
 * model's type. A row points at either a decimal stat or a whole-number count, along with how to
 * write it and when it takes the bonus colour. UpgradeRowsOf picks the rows by area, with the
 * total first.
 */
#include "mine_dialogs/upgrade/upgrade_row.h"

#include "data/math_utils.h"
#include "data/text/number_formatter.h"
#include "model/stations/corridor_model.h"
#include "model/stations/elevator_model.h"
#include "model/stations/ground_model.h"

namespace vosk {
namespace {

using Bonus = UpgradeRow::Bonus;

// A per-second stat, written as money. It takes the bonus colour from its own stat unless the
// caller passes another rule, as the totals do.
UpgradeRow Rate(UpgradeType type, const AbstractStatValue<double>& stat, Bonus bonus = Bonus::Own) {
    return {.Type = type, .Stat = &stat, .ShowMoney = true, .Suffix = "/s", .BonusRule = bonus};
}

UpgradeRow Amount(UpgradeType type, const AbstractStatValue<double>& stat, bool showMoney) {
    return {.Type = type, .Stat = &stat, .ShowMoney = showMoney};
}

// Fills `Count` and leaves `Stat` unset, which is how the other methods tell a head count from a
// decimal stat.
UpgradeRow Workers(UpgradeType type, const AbstractStatValue<int>& count) {
    return {.Type = type, .Count = &count, .BonusRule = Bonus::Never};
}

}  // namespace

// The gain is the difference between the value after these levels and the value now: going from 3
// workers to 5 gives "+2". Counts are written in full, while other stats are shortened and use the
// row's own sign and suffix.
std::string UpgradeRow::GainText(int levels) const {
    if (Count) return "+" + std::to_string(Count->ValueAtNextLevel(levels) - Count->Value());
    const std::string gain = NumberFormatter::MinifyFormat(Stat->ValueAtNextLevel(levels) - Stat->Value());
    return (PlusSign ? "+" : "") + gain + GainSuffix;
}

bool UpgradeRow::IsBoosted() const {
    // Any effect above nothing counts, however small.
    return Stat && MathUtils::CompareDoubleBiggerThanZero(Stat->BonusValue());
}

// The rows point into the model, so they must not outlive it. The area must match the model's real
// type, since the casts below do not check it.
std::vector<UpgradeRow> UpgradeRowsOf(ManagerArea area, const StationModel& model) {
    switch (area) {
        case ManagerArea::Corridor: {
            const auto& shaft = static_cast<const CorridorModel&>(model);
            return {
                Rate(UpgradeType::TotalExtraction, shaft.CompleteDollarPerSecondStat, Bonus::Any),
                Workers(UpgradeType::Miners, shaft.NumberOfWorkersStat),
                Amount(UpgradeType::Walkingspeed, shaft.WalkingSpeedStat, false),
                Rate(UpgradeType::MiningSpeed, shaft.GainPerSecondStat),
                Amount(UpgradeType::WorkerCapacity, shaft.CapacityStat, true),
            };
        }
        case ManagerArea::Elevator: {
            const auto& elevator = static_cast<const ElevatorModel&>(model);
            return {
                Rate(UpgradeType::TotalTransportation, elevator.TransportingPerSecondStat, Bonus::Any),
                Amount(UpgradeType::Load, elevator.CapacityStat, true),
                Amount(UpgradeType::MovementSpeed, elevator.SpeedStat, false),
                Rate(UpgradeType::LoadingSpeed, elevator.LoadingPerSecondStat),
            };
        }
        case ManagerArea::Ground: {
            const auto& warehouse = static_cast<const GroundModel&>(model);
            UpgradeRow total = Rate(UpgradeType::TotalTransportation, warehouse.TransportingPerSecondStat, Bonus::Any);
            // This total's gain has no plus sign and ends in "/s".
            total.PlusSign = false;
            total.GainSuffix = "/s";
            return {
                total,
                Workers(UpgradeType::Transporters, warehouse.NumberOfWorkersStat),
                Amount(UpgradeType::Loadpertrans, warehouse.CapacityStat, true),
                Rate(UpgradeType::LoadingSpeed, warehouse.LoadingPerSecondStat),
                Amount(UpgradeType::Walkingspeed, warehouse.WalkingSpeedStat, false),
            };
        }
    }
    return {};
}

}  // namespace vosk

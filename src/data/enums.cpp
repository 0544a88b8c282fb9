/*
 * Gives enumerators their text names by position. Each overload passes its first enumerator and
 * the names in declared order to one template, which turns the value into an index into that list.
 * This holds only while the numbers of an enumeration run without gaps, so a new enumerator needs
 * its name at the matching place here.
 */
#include "data/enums.h"

#include <initializer_list>

namespace vosk {
namespace {

/// `names` run on from the enumerator `first`.
template <class Enum>
const char* Name(Enum value, Enum first, std::initializer_list<const char*> names) {
    // Subtracting `first` serves enumerations that start at -1, 0 or 1 alike:
    // `ManagerArea::Ground` gives 2 - 1 = 1, the second name.
    const int position = Index(value) - Index(first);
    // The lower bound catches numbers before `first`, such as 0 for a `ManagerArea`. The names are
    // string literals, so the returned pointer outlives the temporary list.
    return position >= 0 && position < std::ssize(names) ? names.begin()[position] : "";
}

}  // namespace

const char* NameOf(ContinentType value) {
    return Name(value, ContinentType::Grass, {"Grass", "Sand", "Sakura"});
}

const char* NameOf(ManagerArea value) {
    return Name(value, ManagerArea::Corridor, {"Corridor", "Ground", "Elevator"});
}

const char* NameOf(ManagerRarity value) {
    return Name(value, ManagerRarity::Junior, {"Junior", "Senior", "Executive"});
}

const char* NameOf(ManagerEffect value) {
    // `MineInstantMoney`, 14, stands between elevator effects, so sorting this list by area would
    // shift the names.
    return Name(value, ManagerEffect::GroundWalkingSpeedBoost,
                {"GroundWalkingSpeedBoost", "GroundIncomeMultiplier", "GroundUpgradeCostReduction",
                 "GroundLoadingSpeedPerSecondMultiplier", "GroundWorkerCapacityMultiplier", "CorridorIncomeMultiplier",
                 "CorridorInstantMoney", "CorridorWorkerGainMultiplier", "CorridorWorkerWalkingSpeedMultiplier",
                 "CorridorUpgradeCostReduction", "ElevatorTiersPerSecondsMultiplier", "ElevatorCapacityMultiplier",
                 "ElevatorLoadingSpeedPerSecondMultiplier", "MineInstantMoney", "ElevatorIncomeMultiplier",
                 "ElevatorUpgradeCostReduction"});
}

const char* NameOf(ChestType value) {
    return Name(value, ChestType::Normal, {"Normal", "Rare", "Epic", "Legendary", "Tutorial"});
}

const char* NameOf(CollectibleRarity value) {
    return Name(value, CollectibleRarity::Common, {"Common", "Rare", "Epic", "Legendary"});
}

const char* NameOf(ExpeditionRarity value) {
    return Name(value, ExpeditionRarity::Common, {"Common", "Rare", "Epic", "Legendary"});
}

const char* NameOf(SkillType value) {
    // `Teaser` is -1, so `Root`, numbered 0, is at position 1 and `ManagerCost`, numbered 13, at
    // position 14.
    return Name(
        value, SkillType::Teaser,
        {"Teaser", "Root", "SingleMineSkillNode", "AllMinesSkillNode", "RegionUnlockCost", "RegionUnlockDuration",
         "PrestigeUpgradeCost", "AdIdleCashFactor", "AdBoostFactor", "AdSingleBoostDuration", "AdMaxBoostDuration",
         "ManagerEffect", "ManagerEffectDuration", "ManagerCooldown", "ManagerCost"});
}

const char* NameOf(LocalNotificationType value) {
    return Name(value, LocalNotificationType::EnoughOpenNewMineShaft,
                {"EnoughOpenNewMineShaft", "BreakTierRockTimeout", "DailyNotification"});
}

const char* NameOf(PlatformType value) {
    return Name(value, PlatformType::Editor, {"Editor", "Android", "iOS"});
}

}  // namespace vosk

/*
 * Lists, for each station, which manager effects and upgrade rows belong to it. Position is
 * display order, so moving an entry moves its row. The lengths are deduced from the entries and
 * differ between stations, so loops should take the size from the array.
 */
#pragma once

#include <array>

#include "data/enums.h"

/// The manager effects and the upgrade rows of each station, in the order in which the dialogs list them.
namespace vosk::DATA_CONST {

// Three effects here, four for each of the other stations; an index valid there may be out of
// range here.
inline constexpr std::array CORRIDOR_EFFECTS{ManagerEffect::CorridorWorkerGainMultiplier,
                                             ManagerEffect::CorridorWorkerWalkingSpeedMultiplier,
                                             ManagerEffect::CorridorUpgradeCostReduction};
inline constexpr std::array ELEVATOR_EFFECTS{
    ManagerEffect::ElevatorTiersPerSecondsMultiplier, ManagerEffect::ElevatorCapacityMultiplier,
    ManagerEffect::ElevatorLoadingSpeedPerSecondMultiplier, ManagerEffect::ElevatorUpgradeCostReduction};
inline constexpr std::array GROUND_EFFECTS{
    ManagerEffect::GroundWalkingSpeedBoost, ManagerEffect::GroundUpgradeCostReduction,
    ManagerEffect::GroundLoadingSpeedPerSecondMultiplier, ManagerEffect::GroundWorkerCapacityMultiplier};

// The station's total comes first, in all three upgrade lists. Some types occur in two lists, such
// as `Walkingspeed` here and for the ground, so a type alone does not identify the station.
inline constexpr std::array CORRIDOR_UPGRADE_TYPE{UpgradeType::TotalExtraction, UpgradeType::Miners,
                                                  UpgradeType::Walkingspeed, UpgradeType::MiningSpeed,
                                                  UpgradeType::WorkerCapacity};
inline constexpr std::array ELEVATOR_UPGRADE_TYPE{UpgradeType::TotalTransportation, UpgradeType::Load,
                                                  UpgradeType::MovementSpeed, UpgradeType::LoadingSpeed};
inline constexpr std::array GROUND_UPGRADE_TYPE{UpgradeType::TotalTransportation, UpgradeType::Transporters,
                                                UpgradeType::Loadpertrans, UpgradeType::LoadingSpeed,
                                                UpgradeType::Walkingspeed};

}  // namespace vosk::DATA_CONST

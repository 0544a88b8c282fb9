#pragma once

#include <array>
#include <type_traits>

// The numbers of these enumerations stand in the tables and in saved games: never renumber them.

namespace vosk {

/// An enumerator's number, to index a table with.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int Index(Enum value) {
    return static_cast<int>(value);
}

enum class ContinentType { Grass, Sand, Sakura };

inline constexpr std::array AllContinents{ContinentType::Grass, ContinentType::Sand, ContinentType::Sakura};
inline constexpr int ContinentCount = AllContinents.size();
inline constexpr int MinesPerContinent = 5;
inline constexpr int MineCount = ContinentCount * MinesPerContinent;

/// A kind of station: a shaft, the warehouse or the elevator.
enum class ManagerArea { Corridor = 1, Ground, Elevator };

inline constexpr std::array AllAreas{ManagerArea::Corridor, ManagerArea::Ground, ManagerArea::Elevator};

enum class ManagerRarity { Junior = 1, Senior, Executive };

enum class ManagerEffect {
    GroundWalkingSpeedBoost = 1,
    GroundIncomeMultiplier,
    GroundUpgradeCostReduction,
    GroundLoadingSpeedPerSecondMultiplier,
    GroundWorkerCapacityMultiplier,
    CorridorIncomeMultiplier,
    CorridorInstantMoney,
    CorridorWorkerGainMultiplier,
    CorridorWorkerWalkingSpeedMultiplier,
    CorridorUpgradeCostReduction,
    ElevatorTiersPerSecondsMultiplier,
    ElevatorCapacityMultiplier,
    ElevatorLoadingSpeedPerSecondMultiplier,
    MineInstantMoney,
    ElevatorIncomeMultiplier,
    ElevatorUpgradeCostReduction,
};

enum class ItemType { AddSuperCash, IncomeFactor, InstantCash, AddCashAmount, AddSkillPoint, AddChest, AddIAPPackage };

enum class ItemBoostMultiple { x2 = 2, x4 = 4, x10 = 10, x20 = 20, x50 = 50, x100 = 100, x1000 = 1000 };

/// In seconds.
enum class ItemBoostDuration {
    Minutex5 = 300,
    Hour = 3600,
    Hourx12 = 43200,
    Day = 86400,
    Week = 604800,
    Weekx2 = 1209600
};

enum class ChestType { Normal, Rare, Epic, Legendary, Tutorial };

enum class CollectibleRarity { Common, Rare, Epic, Legendary };

enum class CollectibleSecondaryEffect { NoEffect, MineIncome, ContinentalIncome, GlobalIncome };

enum class ExpeditionRarity { Common, Rare, Epic, Legendary };

enum class SkillType {
    Teaser = -1,
    Root,
    SingleMineSkillNode,
    AllMinesSkillNode,
    RegionUnlockCost,
    RegionUnlockDuration,
    PrestigeUpgradeCost,
    AdIdleCashFactor,
    AdBoostFactor,
    AdSingleBoostDuration,
    AdMaxBoostDuration,
    ManagerEffect,
    ManagerEffectDuration,
    ManagerCooldown,
    ManagerCost,
};

/// A row of the upgrade dialog.
enum class UpgradeType {
    Load,
    LoadingSpeed,
    Loadpertrans,
    Miners,
    MiningSpeed,
    MovementSpeed,
    TotalExtraction,
    TotalTransportation,
    Transporters,
    Walkingspeed,
    Wh_loadingspeed,
    WorkerCapacity,
};

/// The icon of a coin label or a flying reward. The first three are the continents' cash, in their order.
enum class CoinType {
    Cash,
    SandCash,
    SakuraCash,
    SuperCash,
    Bolt,
    Clock,
    Multi,
    Infinity,
    SkillPointGrass,
    SkillPointSand,
    SkillPointSakura,
    ChestNormal,
    ChestRare,
    ChestEpic,
    ChestLegendary,
};

/// What super cash is paid for, which chooses the confirmation; `None` pays at once.
enum class SpendSuperCashType { UnlockMineShaft, UnlockTierRock, PurchaseBoostItem, PurchaseSkillPoint, None };

enum class LocalNotificationType { EnoughOpenNewMineShaft, BreakTierRockTimeout, DailyNotification };

enum class PlatformType { Editor, Android, iOS };

/// The enumerator's name, as analytics and the server get it; empty for a number that has none.
const char* NameOf(ContinentType value);
const char* NameOf(ManagerArea value);
const char* NameOf(ManagerRarity value);
const char* NameOf(ManagerEffect value);
const char* NameOf(ChestType value);
const char* NameOf(CollectibleRarity value);
const char* NameOf(ExpeditionRarity value);
const char* NameOf(SkillType value);
const char* NameOf(LocalNotificationType value);
const char* NameOf(PlatformType value);

}  // namespace vosk

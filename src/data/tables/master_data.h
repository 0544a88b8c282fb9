#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ordered_map.h"
#include "data/tables/collectible_entities.h"
#include "data/tables/item_entities.h"
#include "data/tables/manager_entities.h"
#include "data/tables/skill_entity.h"
#include "data/tables/station_entities.h"

namespace vosk {

/// The fifteen master tables and their indexes, all in table order. Nothing changes them after the import, so a
/// reference to a row stays good.
struct MasterData {
    /// The CSV text of a resource path, if there is one.
    using Source = std::function<std::optional<std::string>(const char* path)>;

    /// Throws `TableError` when a table is missing or malformed.
    static MasterData ImportData(const Source& source);
    /// From the provided `engine::Assets`.
    static MasterData ImportData();

    /// The skill points that fill a continent's tree.
    int MaxSkillPointByContinent(ContinentType continentType) const;

    vosk::MineFactorsEntity MineFactorsEntity;
    vosk::CorridorEntity CorridorEntity;
    vosk::ElevatorEntity ElevatorEntity;
    vosk::WarehouseEntity WarehouseEntity;
    vosk::ManagerEntity ManagerEntity;
    vosk::ManagerEffectEntity ManagerEffectEntity;
    vosk::ItemsEntity ItemsEntity;
    vosk::DailyRewardEntity DailyRewardEntity;
    vosk::IAPPackageEntity IAPPackageEntity;
    vosk::SkillEntity SkillEntity;
    vosk::CollectiblesEntity CollectiblesEntity;
    vosk::CollectibleProductionFactorsEntity CollectibleProductionFactorsEntity;
    vosk::CollectiblePartsChestsEntity CollectiblePartsChestsEntity;
    vosk::CollectiblePartsLootTablesEntity CollectiblePartsLootTablesEntity;
    vosk::ExpeditionEntity ExpeditionEntity;

    /// By mine index, then prestige count.
    OrderedMap<int, OrderedMap<int, vosk::MineFactorsEntity::Param>> MineFactorsEntityParams;
    /// By tier, then level.
    OrderedMap<int, OrderedMap<int, vosk::CorridorEntity::Param>> CorridorEntityParams;
    OrderedMap<int, vosk::ElevatorEntity::Param> ElevatorParams;
    OrderedMap<int, vosk::WarehouseEntity::Param> WarehouseParams;

    OrderedMap<int, vosk::ManagerEntity::Param> ManagerParams;
    /// Those that can be hired.
    OrderedMap<ManagerArea, std::vector<vosk::ManagerEntity::Param>> ManagerByAreaParams;
    OrderedMap<ManagerEffect, vosk::ManagerEffectEntity::Param> ManagerEffectParams;

    OrderedMap<int, vosk::ItemsEntity::Param> ItemDictionary;
    OrderedMap<int, vosk::ItemsEntity::Param> ShopItemDictionary;
    OrderedMap<ItemBoostMultiple, OrderedMap<ItemBoostDuration, vosk::ItemsEntity::Param>> BoostItemDictionary;
    OrderedMap<ChestType, vosk::ItemsEntity::Param> ChestItemDictionary;
    OrderedMap<ContinentType, vosk::ItemsEntity::Param> SkillPointItemDictionary;
    /// By day of the cycle.
    OrderedMap<int, vosk::ItemsEntity::Param> DailyRewardList;
    OrderedMap<std::string, vosk::IAPPackageEntity::Param> IAPPackageDictionary;

    OrderedMap<int, vosk::SkillEntity::Param> SkillDictionary;
    int MaxSkillPointGrass = 0;
    int MaxSkillPointSand = 0;
    int MaxSkillPointSakura = 0;

    OrderedMap<int, vosk::CollectiblesEntity::Param> CollectiblesDictionary;
    /// By card, then level.
    OrderedMap<int, OrderedMap<int, vosk::CollectibleProductionFactorsEntity::Param>> CollectibleLevelsDictionary;
    OrderedMap<ChestType, vosk::CollectiblePartsChestsEntity::Param> ChestDictionary;
    OrderedMap<ChestType, OrderedMap<CollectibleRarity, vosk::CollectiblePartsLootTablesEntity::Param>>
        ChestLootTableDictionary;

    OrderedMap<ExpeditionRarity, vosk::ExpeditionEntity::Param> ExpeditionDictionary;
};

}  // namespace vosk

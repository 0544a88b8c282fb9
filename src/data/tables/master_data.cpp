/*
 * Loads the game's tables into one `MasterData` and builds the dictionaries through which rows are
 * found. `ImportData` runs an `Importer` group by group; each group calls `Load`, which fetches a
 * text, checks its header and passes each row to a lambda that parses it, checks it and files it.
 * The column numbers given to the checks count cells from 1 and have to follow the header beside
 * them. The first broken rule throws a `TableError`, which ends the whole import.
 */
#include "data/tables/master_data.h"

#include "data/constants/data_resources.h"
#include "data/tables/csv_reader.h"
#include "engine/assets/assets.h"

namespace vosk {
namespace {

namespace DATA = DATA_RESOURCES::DATA;

// Sources are asked for a path without the extension; it is added here for error messages and for
// the asset lookup.
constexpr const char* Extension = ".csv";

/// Reads each table and files its rows at once, so that a broken rule is reported with its line.
class Importer {
public:
    // Keeps references only, so the source and the data must outlive the importer.
    Importer(const MasterData::Source& source, MasterData& data) : source_(source), data_(data) {}

    void Stations() {
        Load(DATA::MINE, data_.MineFactorsEntity, "PrestigeCount,MineNumber,Cost,Factor,SuperCashGained",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.PrestigeCount, row.MineNumber, row.Cost, row.Factor, row.SuperCashGained);
                 // Filed by mine first and prestige second, although the table's columns come the
                 // other way round.
                 data_.MineFactorsEntityParams.GetOrAdd(row.MineNumber).Set(row.PrestigeCount, row);
             });
        Load(DATA::CORRIDOR, data_.CorridorEntity,
             "Tier,Level,Cost,NumberOfWorkers,GainPerSecondPerWorker,CapacityPerWorker,WorkerWalkingSpeedPerSecond,"
             "BigUpdate,SuperCashReward",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.Tier, row.Level, row.Cost, row.NumberOfWorkers, row.GainPerSecondPerWorker,
                          row.CapacityPerWorker, row.WorkerWalkingSpeedPerSecond, row.BigUpdate, row.SuperCashReward);
                 // A level has to be unique within its tier only: level 1 may occur in tier 0 and
                 // again in tier 1. Column 2 is `Level`.
                 AddUnique(csv, 2, data_.CorridorEntityParams.GetOrAdd(row.Tier), row.Level, row);
             });
        Load(DATA::ELEVATOR, data_.ElevatorEntity,
             "Level,Cost,Speed,Capacity,LoadingPerSecond,BigUpdate,SuperCashReward", [this](CsvReader& csv, auto& row) {
                 csv.Read(row.Level, row.Cost, row.Speed, row.Capacity, row.LoadingPerSecond, row.BigUpdate,
                          row.SuperCashReward);
                 AddUnique(csv, 1, data_.ElevatorParams, row.Level, row);
             });
        Load(DATA::WAREHOUSE, data_.WarehouseEntity,
             "Level,Cost,NumberOfWorkers,CapacityPerWorker,WorkerWalkingSpeedPerSecond,LoadingPerSecond,BigUpdate,"
             "SuperCashReward",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.Level, row.Cost, row.NumberOfWorkers, row.CapacityPerWorker,
                          row.WorkerWalkingSpeedPerSecond, row.LoadingPerSecond, row.BigUpdate, row.SuperCashReward);
                 AddUnique(csv, 1, data_.WarehouseParams, row.Level, row);
             });
    }

    void Managers() {
        Load(DATA::MANAGER, data_.ManagerEntity,
             "ManagerID,Name,RarityID,EffectID,Area,DelayPerClickInSeconds,ValueX,ActiveTime,Cooldown,"
             "AvailableThroughPurchase,RatingReward,ManagerBuyOrder",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.ManagerID, row.Name, row.RarityID, row.EffectID, row.Area, row.DelayPerClickInSeconds,
                          row.ValueX, row.ActiveTime, row.Cooldown, row.AvailableThroughPurchase, row.RatingReward,
                          row.ManagerBuyOrder);
                 AddUnique(csv, 1, data_.ManagerParams, row.ManagerID, row);
                 // The area's list is fetched before the test, so an area gets an entry even if
                 // none of its managers can be hired. `ManagerParams` above holds the others too.
                 auto& forHire = data_.ManagerByAreaParams.GetOrAdd(row.Area);
                 if (row.ValueX > 0) forHire.push_back(row);
             });
        Load(DATA::MANAGER_EFFECT, data_.ManagerEffectEntity, "EffectID,EffectName,StringId,Area,EffectDescription",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.EffectID, row.EffectName, row.StringId, row.Area, row.EffectDescription);
                 AddUnique(csv, 1, data_.ManagerEffectParams, row.EffectID, row);
             });
    }

    void Items() {
        Load(DATA::ITEM, data_.ItemsEntity,
             "ItemID,ItemType,SuperCashCost,ActiveTimeSeconds,CompleteIncomeIncreaseFactor,InstantCashTime,"
             "CanBeBoughtInItemShop,CanBeBoughtInIapShop,SuperCashAmount,InstantCashAmount,SkillPointAmount,"
             "SkillPathID,ChestNumber,ChestType",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.ItemID, row.ItemType, row.SuperCashCost, row.ActiveTimeSeconds,
                          row.CompleteIncomeIncreaseFactor, row.InstantCashTime, row.CanBeBoughtInItemShop,
                          row.CanBeBoughtInIapShop, row.SuperCashAmount, row.InstantCashAmount, row.SkillPointAmount,
                          row.SkillPathID, row.ChestNumber, row.ChestType);
                 // Has to be filled before a later table names an item, since `KnownItem` looks
                 // here.
                 AddUnique(csv, 1, data_.ItemDictionary, row.ItemID, row);
                 // Parsing turns any whole number into an enum value, so the range is checked
                 // here, before `FileByKind` uses the value as a key. Both checks run for every
                 // item, so a row that uses neither a continent nor a chest still needs valid
                 // values in columns 12 and 14.
                 ExpectUpTo(csv, 12, row.SkillPathID, ContinentType::Sakura);
                 ExpectUpTo(csv, 14, row.ChestType, ChestType::Legendary);
                 FileByKind(row);
             });
        Load(DATA::ITEM_DAILY_REWARD, data_.DailyRewardEntity, "CycleCount,ItemID,IsBigReward",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.CycleCount, row.ItemID, row.IsBigReward);
                 // `KnownItem` yields the full item row, so the daily reward list leads from a day
                 // straight to its item.
                 AddUnique(csv, 1, data_.DailyRewardList, row.CycleCount, KnownItem(csv, 2, row.ItemID));
             });
        Load(DATA::ITEM_IAP_PACKAGE, data_.IAPPackageEntity,
             "ProductID,ProductIDSale,ItemIDList,ItemCountList,SuperCashGain,XValueAdvance,IAPCost,IAPCostSale,"
             "SalePercent,SaleDuration,SaleInterval,SaleOneTimeOnly",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.ProductID, row.ProductIDSale, row.ItemIDList, row.ItemCountList, row.SuperCashGain,
                          row.XValueAdvance, row.IAPCost, row.IAPCostSale, row.SalePercent, row.SaleDuration,
                          row.SaleInterval, row.SaleOneTimeOnly);
                 // The two lists run in parallel, and the loop below indexes the counts by the
                 // position of the id, so this must come first. Ids "3 5" with the single count
                 // "2" fail at column 4; surplus counts are ignored.
                 if (row.ItemCountList.size() < row.ItemIDList.size()) csv.Fail(4, "an item has no count");
                 for (std::size_t i = 0; i < row.ItemIDList.size(); ++i) {
                     // Ids "3 5" with counts "2 1" become 3 to 2 and 5 to 1. An id listed twice in
                     // one package is an error, not a sum.
                     AddUnique(csv, 3, row.ItemList, KnownItem(csv, 3, row.ItemIDList[i]).ItemID, row.ItemCountList[i]);
                 }
                 // Filed last, so that the dictionary's entry has its `ItemList` complete.
                 AddUnique(csv, 1, data_.IAPPackageDictionary, row.ProductID, row);
             });
    }

    void Skills() {
        Load(DATA::SKILL, data_.SkillEntity,
             "SkillID,ParentId,EffectId,SkillPathID,MaxLevel,MaxSkillPoints,IsMajor,ParamX,ParamY,SkillPoint",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.SkillID, row.ParentId, row.EffectId, row.SkillPathID, row.MaxLevel, row.MaxSkillPoints,
                          row.IsMajor, row.ParamX, row.ParamY, row.SkillPoint);
                 AddUnique(csv, 1, data_.SkillDictionary, row.SkillID, row);
                 // Guards the array access below, which has room for three continents.
                 ExpectUpTo(csv, 4, row.SkillPathID, ContinentType::Sakura);
                 // Adds up what can be spent on each continent: two Sand rows with 5 and 3 points
                 // raise `MaxSkillPointSand` by 8. The pointers must stand in the order of the
                 // enum's values, because `Index` selects among them.
                 const std::array caps{&data_.MaxSkillPointGrass, &data_.MaxSkillPointSand, &data_.MaxSkillPointSakura};
                 *caps[Index(row.SkillPathID)] += row.MaxSkillPoints;
             });
    }

    void Cards() {
        Load(DATA::COLLECTIBLE, data_.CollectiblesEntity,
             "CollectibleID,CollectibleType,RarityID,Variant,MaxLevel,IsActivated,SecondaryEffectId,"
             "SecondaryEffectTargetId",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.CollectibleID, row.CollectibleType, row.RarityID, row.Variant, row.MaxLevel,
                          row.IsActivated, row.SecondaryEffectId, row.SecondaryEffectTargetId);
                 AddUnique(csv, 1, data_.CollectiblesDictionary, row.CollectibleID, row);
             });
        Load(DATA::COLLECTIBLE_PRODUCT, data_.CollectibleProductionFactorsEntity,
             "CollectibleID,CollectibleLevel,ProductionFactor,PartsRequired,SecondaryEffectFactor",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.CollectibleID, row.CollectibleLevel, row.ProductionFactor, row.PartsRequired,
                          row.SecondaryEffectFactor);
                 // One inner dictionary for each card, so only a repeated level of the same card
                 // is an error.
                 AddUnique(csv, 2, data_.CollectibleLevelsDictionary.GetOrAdd(row.CollectibleID), row.CollectibleLevel,
                           row);
             });
        Load(DATA::COLLECTIBLE_CHEST, data_.CollectiblePartsChestsEntity,
             "ChestID,PartsInChest,DifferentPartsAmount,SuperCashCost", [this](CsvReader& csv, auto& row) {
                 csv.Read(row.ChestID, row.PartsInChest, row.DifferentPartsAmount, row.SuperCashCost);
                 AddUnique(csv, 1, data_.ChestDictionary, row.ChestID, row);
             });
        Load(DATA::COLLECTIBLE_LOOT_TABLE, data_.CollectiblePartsLootTablesEntity,
             "ChestID,RarityID,MinAmount,MinRoll,MaxRoll", [this](CsvReader& csv, auto& row) {
                 csv.Read(row.ChestID, row.RarityID, row.MinAmount, row.MinRoll, row.MaxRoll);
                 // Keyed by chest and then rarity; a chest can list a rarity once.
                 AddUnique(csv, 2, data_.ChestLootTableDictionary.GetOrAdd(row.ChestID), row.RarityID, row);
             });
    }

    void Expeditions() {
        Load(DATA::EXPEDITION, data_.ExpeditionEntity,
             "Rarity,DurationMin,DurationMax,SuperCashMin,SuperCashMax,NumberItem,Items",
             [this](CsvReader& csv, auto& row) {
                 csv.Read(row.Rarity, row.DurationMin, row.DurationMax, row.SuperCashMin, row.SuperCashMax,
                          row.NumberItem, row.Items);
                 // Called for its check alone; the result is dropped. An empty `Items` cell gives
                 // an empty list and passes.
                 for (const int id : row.Items) KnownItem(csv, 7, id);
                 AddUnique(csv, 1, data_.ExpeditionDictionary, row.Rarity, row);
             });
    }

private:
    // Reads one table from header to last row. `readRow` gets the reader, placed on a row, and a
    // fresh element of `table.Params` to fill in place.
    template <class Table, class ReadRow>
    void Load(const char* path, Table& table, std::string_view header, ReadRow readRow) {
        const std::string fileName = std::string(path) + Extension;
        // Kept in a local for the whole load, because the reader only views the text.
        const std::optional<std::string> text = source_(path);
        // There is no reader yet, so this message has the file name but no line or column.
        if (!text) throw TableError(fileName + ": the table is missing");
        CsvReader csv(fileName, *text);
        csv.ExpectHeader(header);
        // The line breaks are never fewer than the rows, even if the last line has none: a header
        // and two rows hold at least two breaks. The rows therefore do not move while the table
        // grows.
        table.Params.reserve(std::ranges::count(*text, '\n'));
        while (csv.NextRow()) readRow(csv, table.Params.emplace_back());
    }

    template <class Key, class Value>
    static void AddUnique(const CsvReader& csv, int column, OrderedMap<Key, Value>& index, const Key& key,
                          const Value& value) {
        // Relies on `TryAdd` to report a key that is already there; `column` is the cell to blame.
        if (!index.TryAdd(key, value)) csv.Fail(column, "the key is repeated");
    }

    template <class Enum>
    static void ExpectUpTo(const CsvReader& csv, int column, Enum value, Enum last) {
        // `Enum{}` is the value 0, so negative numbers are refused along with those above `last`.
        if (value < Enum{} || value > last) csv.Fail(column, "the value is out of range");
    }

    // Turns an id from another table into its item row, or fails at the cell that held the id. It
    // can only find items that are already loaded.
    const ItemsEntity::Param& KnownItem(const CsvReader& csv, int column, int id) const {
        if (!data_.ItemDictionary.Contains(id)) csv.Fail(column, "there is no item " + std::to_string(id));
        return data_.ItemDictionary.At(id);
    }

    void FileByKind(const ItemsEntity::Param& item) {
        // Independent of the type, so a boost on sale is filed here and again below.
        if (item.CanBeBoughtInItemShop) data_.ShopItemDictionary.Set(item.ItemID, item);
        switch (item.ItemType) {
            case ItemType::IncomeFactor:
                // Two steps, multiple and then duration: a factor of 2 for 3600 seconds goes under
                // 2 and then 3600. Both are cut to whole numbers on the way, so a factor of 2.5
                // would also go under 2.
                data_.BoostItemDictionary.GetOrAdd(item.BoostMultiple()).Set(item.BoostDuration(), item);
                break;
            case ItemType::AddSkillPoint: data_.SkillPointItemDictionary.Set(item.SkillPathID, item); break;
            case ItemType::AddChest: data_.ChestItemDictionary.Set(item.ChestType, item); break;
            // Other types have no dictionary of their own; `ItemDictionary` holds them in any
            // case.
            default: break;
        }
    }

    const MasterData::Source& source_;
    MasterData& data_;
};

}  // namespace

// `Items` must run before `Expeditions`, whose rows name items; the other groups look up nothing
// outside their own tables. The data is local until the end, so a caller gets either all the
// tables or an exception, never a part.
MasterData MasterData::ImportData(const Source& source) {
    MasterData data;
    Importer importer(source, data);
    importer.Stations();
    importer.Managers();
    importer.Items();
    importer.Skills();
    importer.Cards();
    importer.Expeditions();
    return data;
}

MasterData MasterData::ImportData() {
    // The source made from this lambda lives until the inner call returns, which covers the
    // importer's reference to it.
    return ImportData([](const char* path) { return engine::Use<engine::Assets>().ReadFile(path, Extension); });
}

// Any value other than Sakura or Sand gets the Grass total, so an unknown continent raises no
// error here. The totals are those summed up in `Skills`.
int MasterData::MaxSkillPointByContinent(ContinentType continentType) const {
    if (continentType == ContinentType::Sakura) return MaxSkillPointSakura;
    return continentType == ContinentType::Sand ? MaxSkillPointSand : MaxSkillPointGrass;
}

}  // namespace vosk

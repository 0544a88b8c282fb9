#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/ordered_map.h"

namespace vosk {

/// Everything that can be bought, won or given. An item uses only the fields of its type.
struct ItemsEntity {
    /// Stands for super cash among an expedition's rewards.
    static constexpr int SuperCashID = 1;

    struct Param {
        /// "1.5K Super Cash", "2 Rare Chest"; empty for cash and packages.
        std::string ItemDescription() const;

        ItemBoostMultiple BoostMultiple() const {
            return ItemBoostMultiple{static_cast<int>(CompleteIncomeIncreaseFactor)};
        }
        ItemBoostDuration BoostDuration() const { return ItemBoostDuration{static_cast<int>(ActiveTimeSeconds)}; }

        int ItemID = 0;
        vosk::ItemType ItemType{};
        double SuperCashCost = 0;
        std::int64_t ActiveTimeSeconds = 0;
        double CompleteIncomeIncreaseFactor = 0;
        std::int64_t InstantCashTime = 0;  ///< Seconds of income that the item pays.
        bool CanBeBoughtInItemShop = false;
        bool CanBeBoughtInIapShop = false;
        double SuperCashAmount = 0;
        double InstantCashAmount = 0;
        std::int64_t SkillPointAmount = 0;
        ContinentType SkillPathID{};
        int ChestNumber = 0;
        vosk::ChestType ChestType{};
    };
    std::vector<Param> Params;
};

struct DailyRewardEntity {
    struct Param {
        int CycleCount = 0;  ///< The day, from 0.
        int ItemID = 0;
        bool IsBigReward = false;
    };
    std::vector<Param> Params;
};

/// The offers in the store.
struct IAPPackageEntity {
    struct Param {
        std::string ProductID;
        std::string ProductIDSale;
        std::vector<int> ItemIDList;
        std::vector<int> ItemCountList;
        OrderedMap<int, int> ItemList;  ///< Item id to count, made of the two lists.
        double SuperCashGain = 0;
        int XValueAdvance = 0;  ///< The advertised multiple of its value.
        int IAPCost = 0;        ///< Whole US dollars; shown less one cent.
        int IAPCostSale = 0;
        int SalePercent = 0;
        std::int64_t SaleDuration = 0;  ///< Seconds.
        std::int64_t SaleInterval = 0;  ///< Seconds from one sale's start to the next; 0 for none.
        bool SaleOneTimeOnly = false;
    };
    std::vector<Param> Params;
};

/// One row for each rarity.
struct ExpeditionEntity {
    struct Param {
        ExpeditionRarity Rarity{};
        std::int64_t DurationMin = 0;  ///< Seconds.
        std::int64_t DurationMax = 0;
        double SuperCashMin = 0;
        double SuperCashMax = 0;
        int NumberItem = 0;  ///< How many of `Items` are drawn.
        std::vector<int> Items;
    };
    std::vector<Param> Params;
};

}  // namespace vosk

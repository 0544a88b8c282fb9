#pragma once

#include <vector>

#include "data/enums.h"

namespace vosk {

/// The worker cards.
struct CollectiblesEntity {
    static constexpr int CardsPerArea = 10;

    struct Param {
        /// The first card of each area is owned from the start.
        bool IsStarter() const { return CollectibleID % CardsPerArea == 0; }

        int CollectibleID = 0;
        ManagerArea CollectibleType{};
        CollectibleRarity RarityID{};
        int Variant = 0;  ///< Its look within the rarity, from 0.
        int MaxLevel = 0;
        bool IsActivated = false;
        CollectibleSecondaryEffect SecondaryEffectId{};
        int SecondaryEffectTargetId = 0;  ///< The continent of a continental effect.
    };
    std::vector<Param> Params;
};

/// One row for each card and level.
struct CollectibleProductionFactorsEntity {
    struct Param {
        int CollectibleID = 0;
        int CollectibleLevel = 0;
        double ProductionFactor = 0;  ///< On the card's station.
        int PartsRequired = 0;        ///< To reach this level from the one below.
        double SecondaryEffectFactor = 0;
    };
    std::vector<Param> Params;
};

struct CollectiblePartsChestsEntity {
    struct Param {
        ChestType ChestID{};
        int PartsInChest = 0;
        int DifferentPartsAmount = 0;  ///< The cards that the parts are spread over.
        double SuperCashCost = 0;
    };
    std::vector<Param> Params;
};

/// One row for each chest and card rarity.
struct CollectiblePartsLootTablesEntity {
    static constexpr int RollRange = 10'000;

    struct Param {
        bool InRange(int randomNumber) const { return MinRoll <= randomNumber && randomNumber < MaxRoll; }

        ChestType ChestID{};
        CollectibleRarity RarityID{};
        int MinAmount = 0;  ///< Parts of this rarity that are always given.
        int MinRoll = 0;
        int MaxRoll = 0;
    };
    std::vector<Param> Params;
};

}  // namespace vosk

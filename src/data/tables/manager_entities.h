#pragma once

#include <string>
#include <vector>

#include "data/enums.h"

namespace vosk {

/// One row for each effect and rarity.
struct ManagerEntity {
    struct Param {
        int ManagerID = 0;  ///< The row's position.
        std::string Name;
        ManagerRarity RarityID{};
        ManagerEffect EffectID{};
        ManagerArea Area{};
        double DelayPerClickInSeconds = 0;
        double ValueX = 0;      ///< The skill's factor: below 1 on a price, above 1 on a stat; 0 is never hired.
        double ActiveTime = 0;  ///< Seconds.
        double Cooldown = 0;    ///< Seconds.
        bool AvailableThroughPurchase = false;
        bool RatingReward = false;
        int ManagerBuyOrder = 0;
    };
    std::vector<Param> Params;
};

struct ManagerEffectEntity {
    struct Param {
        ManagerEffect EffectID{};
        std::string EffectName;
        std::string StringId;
        ManagerArea Area{};
        std::string EffectDescription;
    };
    std::vector<Param> Params;
};

}  // namespace vosk

#pragma once

#include <utility>
#include <vector>

#include "data/ordered_map.h"
#include "data/tables/collectible_entities.h"
#include "services/ads/ad_chests.h"
#include "shell/base_controller.h"

namespace vosk {

/// Pairs of a card id and the parts that it gets, each card once and with at least one part, in the order shown.
using ChestContents = std::vector<std::pair<int, int>>;

/// Deals the cards of chests, and the free chests. It keeps nothing of its own: what it reads and writes is in the
/// saved game and the tables.
class ChestController : public BaseController, public AdChests {
public:
    /// The unopened chests of every kind.
    int ChestCount() const;

    /// What a chest of that kind holds. The first common chest of a game holds the tutorial card, and marks it given.
    /// The caller grants the parts.
    ChestContents GenerateParts(ChestType chestID);
    /// Throws when the table has no such chest.
    static const CollectiblePartsChestsEntity::Param& Chest(ChestType chestID);
    /// One part of the first rare elevator operator of the table, or nothing.
    static ChestContents GenerateTutorialChest();
    /// Parts by rarity, with every rarity present; `total` 0 takes the chest's own number.
    static OrderedMap<CollectibleRarity, int> GenerateRarities(ChestType chestID, int total = 0);
    static void AddGuaranteedRarities(std::vector<CollectibleRarity>& rarities, ChestType chestID);
    static void AddRandomRarity(std::vector<CollectibleRarity>& rarities, ChestType chestID);
    /// The rarity of the first loot row that holds `randomNumber`, from 0 to 9999; common when none does.
    static CollectibleRarity GetRarityFromLootChances(int randomNumber, ChestType chestID);

    /// After a paid-out video, once the workshop is open: perhaps a chest, less likely the more were won since the
    /// last daily chests.
    void GenerateWatchAdChest() override;
    /// Normal, rare or epic; never legendary.
    static ChestType GenerateChest();
    /// The daily chests due now, one for each midnight since the last, at most five; stamps the grant when any are
    /// due. The caller adds them.
    static OrderedMap<ChestType, int> GenerateDailyChest();

private:
    Provide<AdChests> provided_{*this};
};

}  // namespace vosk

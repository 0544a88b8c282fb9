/*
 * Deals the contents of chests and decides when free chests are won. A chest's parts first become
 * counts by rarity, from guaranteed amounts and then random rolls on the loot table; the counts
 * then decide how many different cards share them, and the parts are dealt to cards drawn from a
 * shuffled pool. Free chests come from a watched video or from the days passed since the last
 * grant. Results go back to the caller, except for the video chest, which is added here; the
 * flags, counters and time stamps live in the saved game.
 */
#include "meta/chests/chest_controller.h"

#include <algorithm>
#include <cmath>

#include "shell/game.h"
#include "shell/saturate.h"

namespace vosk {
namespace {

constexpr int PartsPerRareCard = 10;
constexpr int MostRareCards = 9;
/// Only the legendary chest, and only with more epic parts than this, spreads them over two cards.
constexpr int MostEpicPartsOnOneCard = 9;

using LootTable = CollectiblePartsLootTablesEntity;

/// The cards of that rarity, in table order.
std::vector<int> CardsOf(CollectibleRarity rarity) {
    std::vector<int> cards;
    for (const auto& [id, card] : Data().CollectiblesDictionary) {
        if (card.RarityID == rarity) cards.push_back(id);
    }
    return cards;
}

/// How many different cards of each rarity the parts go to.
OrderedMap<CollectibleRarity, int> DifferentCards(const CollectiblePartsChestsEntity::Param& chest,
                                                  const OrderedMap<CollectibleRarity, int>& parts) {
    using enum CollectibleRarity;
    const int legendary = parts.At(Legendary) > 0 ? 1 : 0;
    int epic = parts.At(Epic) > 0 ? 1 : 0;
    if (chest.ChestID == ChestType::Legendary && parts.At(Epic) > MostEpicPartsOnOneCard) epic = 2;
    // One rare card for each started ten parts: 25 parts give ceil(2.5) = 3 cards, and 95 give 10,
    // cut to 9. The cast to float keeps the division from dropping the fraction.
    const int rare =
        std::min(static_cast<int>(std::ceil(static_cast<float>(parts.At(Rare)) / PartsPerRareCard)), MostRareCards);
    // A table that leaves no room for common cards gives none, rather than a negative number.
    const int common = std::max(chest.DifferentPartsAmount - rare - legendary - epic, 0);
    return {{Common, common}, {Rare, rare}, {Epic, epic}, {Legendary, legendary}};
}

/// Each of the first `different` cards of a shuffled pool gets one part, and the rest of `parts` go to them at random.
void DealRarity(CollectibleRarity rarity, int parts, int different, ChestContents& contents) {
    std::vector<int> pool = CardsOf(rarity);
    NumberFormatter::Shuffle(pool);
    // A table with too few cards of a rarity deals what it has.
    different = std::min(different, static_cast<int>(pool.size()));
    if (different <= 0) return;

    // One part each up front means no card shows up empty; 12 parts over 3 cards leave 9 to hand
    // out by chance.
    std::vector<int> dealt(different, 1);
    for (int part = different; part < parts; ++part) ++dealt[Rng().Int(0, different)];
    for (int i = 0; i < different; ++i) contents.emplace_back(pool[i], dealt[i]);
}

}  // namespace

int ChestController::ChestCount() const {
    int total = 0;
    for (const auto& [type, count] : Save().ChestSavegames) total = SaturatingAdd(total, count);
    return total;
}

const CollectiblePartsChestsEntity::Param& ChestController::Chest(ChestType chestID) {
    return Data().ChestDictionary.At(chestID);
}

ChestContents ChestController::GenerateParts(ChestType chestID) {
    const CollectiblePartsChestsEntity::Param& chest = Chest(chestID);
    // The chest was looked up first, so an unknown kind throws before the flag changes.
    if (!Save().HasOpenTutorialChest && chest.ChestID == ChestType::Normal) {
        Save().HasOpenTutorialChest = true;
        return GenerateTutorialChest();
    }

    const OrderedMap<CollectibleRarity, int> parts = GenerateRarities(chestID);
    ChestContents contents;
    for (const auto& [rarity, different] : DifferentCards(chest, parts)) {
        if (different != 0) DealRarity(rarity, parts.At(rarity), different, contents);
    }
    // The cards were added rarity by rarity; mixing them keeps the order from giving away what
    // comes next.
    NumberFormatter::Shuffle(contents);
    return contents;
}

ChestContents ChestController::GenerateTutorialChest() {
    for (const auto& [id, card] : Data().CollectiblesDictionary) {
        if (card.CollectibleType == ManagerArea::Elevator && card.RarityID == CollectibleRarity::Rare &&
            card.Variant == 0) {
            return {{id, 1}};
        }
    }
    return {};
}

OrderedMap<CollectibleRarity, int> ChestController::GenerateRarities(ChestType chestID, int total) {
    if (total == 0) total = Chest(chestID).PartsInChest;
    std::vector<CollectibleRarity> rarities;
    AddGuaranteedRarities(rarities, chestID);
    // Guaranteed parts count towards the total: 30 parts with 4 guaranteed leave 26 rolls. When
    // they already fill it, nothing is rolled.
    for (int rest = total - static_cast<int>(rarities.size()); rest > 0; --rest) AddRandomRarity(rarities, chestID);

    using enum CollectibleRarity;
    OrderedMap<CollectibleRarity, int> counts{{Common, 0}, {Rare, 0}, {Epic, 0}, {Legendary, 0}};
    for (const CollectibleRarity rarity : rarities) ++counts.At(rarity);
    return counts;
}

void ChestController::AddGuaranteedRarities(std::vector<CollectibleRarity>& rarities, ChestType chestID) {
    for (const auto& [rarity, row] : Data().ChestLootTableDictionary.At(chestID)) {
        rarities.insert(rarities.end(), std::max(row.MinAmount, 0), row.RarityID);
    }
}

void ChestController::AddRandomRarity(std::vector<CollectibleRarity>& rarities, ChestType chestID) {
    rarities.push_back(GetRarityFromLootChances(Rng().Int(0, LootTable::RollRange), chestID));
}

CollectibleRarity ChestController::GetRarityFromLootChances(int randomNumber, ChestType chestID) {
    for (const auto& [rarity, row] : Data().ChestLootTableDictionary.At(chestID)) {
        if (row.InRange(randomNumber)) return row.RarityID;
    }
    return CollectibleRarity::Common;
}

void ChestController::GenerateWatchAdChest() {
    if (!Save().UnlockedWorkshop) return;
    constexpr auto& chances = MISC_PARAMS::CHEST_WATCH_AD_RECEIVE_CHANCE;
    // Clamped to a valid index, so that after the last listed chance further videos keep using
    // that one.
    const int won = std::clamp(Save().ChestReceivedFromAdDaily, 0, static_cast<int>(chances.size()) - 1);
    if (!(Rng().Value() < chances[won])) return;

    AddChest(GenerateChest(), 1, true, false);
    ++Save().ChestReceivedFromAdDaily;
    ShowToast(DATA_TEXT::WATCH_AD_RECEIVE_CHEST);
}

ChestType ChestController::GenerateChest() {
    // One roll serves both tests, so rare chests come from the rolls between the two bounds.
    const double roll = Rng().Value();
    if (roll < MISC_PARAMS::DAILY_CHEST_EPIC_CHANCE) return ChestType::Epic;
    if (roll < MISC_PARAMS::DAILY_CHEST_RARE_CHANCE) return ChestType::Rare;
    return ChestType::Normal;
}

OrderedMap<ChestType, int> ChestController::GenerateDailyChest() {
    OrderedMap<ChestType, int> chests;
    if (!Save().UnlockedWorkshop) return chests;

    const Ticks now = Now();
    const Ticks last = Save().ChestReceiveLastTime;
    // Counts day boundaries and not full days: from 23:00 to 01:00 is 1. A stamp of 0 stands for
    // no grant so far and gives one chest.
    const Ticks days = last == 0 ? 1 : now / TicksPerDay - last / TicksPerDay;
    // A clock set back gives a negative count, which is none.
    const int due = static_cast<int>(std::clamp<Ticks>(days, 0, MISC_PARAMS::MAX_OFFLINE_CHEST_DATE));
    if (due == 0) return chests;

    // Stamped only when something is due, so a clock set back leaves the later stamp in place and
    // gives no chest until a day after it begins.
    Save().ChestReceiveLastTime = now;
    Save().ChestReceivedFromAdDaily = 0;
    for (int i = 0; i < due; ++i) ++chests.GetOrAdd(GenerateChest());
    return chests;
}

}  // namespace vosk

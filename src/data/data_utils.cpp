/*
 * Turns manager effects, manager seats and item boosts into the sprites and area names that show
 * them. Nothing is stored here: the functions go from enumerators through constant tables, and the
 * picture functions end by handing a sprite name to `engine::FindSprite`. An effect is first
 * reduced to its icon family, whose number then indexes the icon table. Areas and rarities count
 * from 1 but their tables from 0, hence the subtractions.
 */
#include "data/data_utils.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/constants/data_const.h"
#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "engine/assets/assets.h"

namespace vosk::DataUtils {
namespace {

namespace IMAGE = DATA_RESOURCES::IMAGE;

/// Two durations share each picture.
const char* DurationClass(ItemBoostDuration duration) {
    switch (duration) {
        case ItemBoostDuration::Minutex5:
        case ItemBoostDuration::Hour: return "1";
        case ItemBoostDuration::Hourx12:
        case ItemBoostDuration::Day: return "2";
        case ItemBoostDuration::Week:
        case ItemBoostDuration::Weekx2: return "3";
    }
    // Reached only by a number outside the enumeration; the sprite name then ends in its
    // underscore.
    return "";
}

}  // namespace

ManageEffectSprite GetManagerEffect(ManagerEffect effectID) {
    using enum ManagerEffect;
    switch (effectID) {
        case GroundWalkingSpeedBoost:
        case CorridorWorkerWalkingSpeedMultiplier:
        case ElevatorTiersPerSecondsMultiplier: return ManageEffectSprite::Speed;
        case GroundUpgradeCostReduction:
        case CorridorUpgradeCostReduction:
        case ElevatorUpgradeCostReduction: return ManageEffectSprite::Cost;
        case GroundLoadingSpeedPerSecondMultiplier:
        case ElevatorLoadingSpeedPerSecondMultiplier: return ManageEffectSprite::Load;
        case CorridorWorkerGainMultiplier: return ManageEffectSprite::Mine;
        // Takes in the income, capacity and instant money effects, and also an effect added later
        // without a case of its own.
        default: return ManageEffectSprite::Capacity;
    }
}

int GetManagerArea(ManagerEffect effectID) {
    const auto among = [effectID](const auto& effects) { return std::ranges::count(effects, effectID) > 0; };
    // The lists are tried in turn, so an effect that stood in two of them would go to the earlier
    // one.
    if (among(DATA_CONST::CORRIDOR_EFFECTS)) return Index(ManagerArea::Corridor);
    if (among(DATA_CONST::GROUND_EFFECTS)) return Index(ManagerArea::Ground);
    if (among(DATA_CONST::ELEVATOR_EFFECTS)) return Index(ManagerArea::Elevator);
    return 0;
}

const engine::Sprite* GetSpriteEffect(ManagerEffect effectID, bool active) {
    const auto& icons = active ? IMAGE::BUTTON_SKILL : IMAGE::DIALOG_MANAGER_SKILL_INACTIVE;
    // Both icon tables have to follow the order of `ManageEffectSprite`, from Capacity at 0 to
    // Speed at 4.
    return engine::FindSprite(icons[Index(GetManagerEffect(effectID))]);
}

const engine::Sprite* GetAvatarSprite(ManagerArea areaID, ManagerRarity rarityID) {
    // Has to precede the subtraction: `NoManager` is -1 and would become position -2, whereas
    // Junior, 1, becomes 0.
    if (rarityID == NoManager) return engine::FindSprite(IMAGE::AVATAR_EMPTY);
    const int position = Index(rarityID) - 1;
    switch (areaID) {
        case ManagerArea::Corridor: return engine::FindSprite(IMAGE::AVATAR_CORRIDOR.at(position));
        case ManagerArea::Ground: return engine::FindSprite(IMAGE::AVATAR_GROUND.at(position));
        case ManagerArea::Elevator: return engine::FindSprite(IMAGE::AVATAR_ELEVATOR.at(position));
    }
    return nullptr;
}

const engine::Sprite* GetItemBoostImage(ItemBoostMultiple multiple, ItemBoostDuration duration) {
    // Ten times for a day gives the base name followed by "x10_2".
    return engine::FindSprite(
        fmt::format("{}x{}_{}", IMAGE::DIALOG_SHOP_BOOST_BASE, Index(multiple), DurationClass(duration)));
}

const char* ManagerAreaText(ManagerArea area) {
    // The membership test keeps a number such as 0, which `GetManagerArea` can return, from
    // indexing the table at -1.
    return std::ranges::count(AllAreas, area) > 0 ? DATA_TEXT::AREA[Index(area) - 1] : "";
}

}  // namespace vosk::DataUtils

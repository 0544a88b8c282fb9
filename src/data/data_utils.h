#pragma once

#include "data/enums.h"

namespace vosk::engine {
struct Sprite;
}

/// The pictures and names of manager effects, managers, stations and boosts. A missing picture is null.
namespace vosk::DataUtils {

/// The icon family of a manager effect.
enum class ManageEffectSprite { Capacity, Cost, Load, Mine, Speed };

ManageEffectSprite GetManagerEffect(ManagerEffect effectID);
/// The number of the effect's `ManagerArea`, or 0 for an effect that no station uses.
int GetManagerArea(ManagerEffect effectID);

const engine::Sprite* GetSpriteEffect(ManagerEffect effectID, bool active);

/// In place of a rarity, for the portrait of an empty seat.
inline constexpr ManagerRarity NoManager{-1};
const engine::Sprite* GetAvatarSprite(ManagerArea areaID, ManagerRarity rarityID);

const engine::Sprite* GetItemBoostImage(ItemBoostMultiple multiple, ItemBoostDuration duration);

const char* ManagerAreaText(ManagerArea area);

}  // namespace vosk::DataUtils

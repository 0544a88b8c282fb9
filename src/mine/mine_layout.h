#pragma once

#include "engine/core/math.h"
#include "shell/ui/mine_order.h"

/// Where the parts of the mine stand, in world units under the surface group, whose origin is the middle of the sky.
namespace vosk::mine_layout {

inline constexpr float GroundY = -3.6F;  ///< What the houses and the transporters stand on.
inline constexpr float TierHeight = 3.3F;
inline constexpr float ElevatorX = -4.3F;

inline constexpr engine::Vec2 Column{0, -5.96F};
inline constexpr engine::Vec2 Underground{0, -9.86F};
inline constexpr engine::Vec2 Warehouse{2.3F, GroundY};  ///< The transporters' home.

/// The middle of a shaft's gallery, from the column's origin. Tier 0 is the soil between the surface and shaft 1.
constexpr float ShaftY(int tier) {
    return -0.89F - TierHeight * static_cast<float>(tier - 1);
}

}  // namespace vosk::mine_layout

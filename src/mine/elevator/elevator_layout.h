#pragma once

#include "engine/core/math.h"

/// Where the parts of the elevator stand, in world units from its origin: the foot of its shaft on the ground line.
namespace vosk::elevator_layout {

/// The cage's floor at rest: 2.08 above the floor of the first gallery.
inline constexpr engine::Vec2 CageTop{0, -2.17F};
/// Its label, under its floor; the legendary cage has a deeper keel.
inline constexpr engine::Vec2 CageLabel{0, -0.26F};
inline constexpr engine::Vec2 CageLabelLegendary{0, -0.36F};
inline constexpr float CageRing = 2.1F;   ///< From the cage's floor.
inline constexpr float CableTop = 4.3F;   ///< The wheel on the house.
inline constexpr float OreFloor = 0.42F;  ///< What the cage carries stands here, just under its rim.
inline constexpr float OperatorFloor = 0.58F;

// At the house's hopper, to the right of the shaft.
inline constexpr engine::Vec2 StoreLabel{1.95F, 2.84F};
inline constexpr engine::Vec2 StoreLabelSand{1.95F, 2.78F};
inline constexpr engine::Vec2 Chute{1.95F, 1.78F};
inline constexpr engine::Vec2 ChuteSand{1.95F, 1.74F};
inline constexpr engine::Vec2 Helper{2.55F, 3.28F};  ///< On the hopper's roof.

/// Beside the hopper, as high as its store, over the transporters' heads and bars.
inline constexpr engine::Vec2 Sign{3.45F, 2.84F};
inline constexpr engine::Vec2 SeatSpot{1.05F, 0.02F};  ///< By the door, clear of the side buttons and their badges.
inline constexpr engine::Vec2 BarSpot{1.95F, 3.35F};

}  // namespace vosk::elevator_layout

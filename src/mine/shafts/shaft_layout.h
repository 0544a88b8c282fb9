#pragma once

#include "engine/core/math.h"

/// Where the pieces of a shaft stand, in world units from its origin, the middle of the gallery's height. The
/// gallery's art puts its floor 1 below that and its ceiling 1.25 above.
namespace vosk::shaft_layout {

inline constexpr float FloorY = -1.0F;

/// The box's left foot, over which it tips towards the cage.
/// Clear of the cage, into whose path the richer carts would tip.
inline constexpr engine::Vec2 BoxSpot{-3.02F, FloorY};
inline constexpr float BoxMiddle = 0.45F;                    ///< From its foot.
inline constexpr float HeapLift = 0.74F;                     ///< Of the ore in it, from its foot.
inline constexpr engine::Vec2 BoxLabelSpot{-2.52F, -0.52F};  ///< On the box's side, clear of the ore.
inline constexpr float BoxLabelWidth = 1.3F;
inline constexpr engine::Vec2 SignSpot{-2.7F, 0.68F};
inline constexpr engine::Vec2 PlateSpot{-2.52F, -1.55F};  ///< On the rock under the box.

inline constexpr float SeatX = -1.35F;
/// Where the crew waits. From here a miner's sack, thrown as he arrives, lands in the box.
inline constexpr float CrewX = -0.5F;
inline constexpr float BarY = 0.72F;

/// Where the rock face starts, at the shortest walk: its edge takes the blow of the pick of a miner at his dig.
inline constexpr float SandX = 3.42F;

inline constexpr engine::Vec2 CandleSpot{1.0F, 0.3F};
inline constexpr float CandleSpread = 0.8F;  ///< Between the two lamps of the fifth grade.
inline constexpr engine::Vec2 ChandelierSpot{0.6F, 0.3F};

// The buy buttons stand in a row in the middle of the gallery's open width, between the elevator and the HUD's side
// buttons.
inline constexpr engine::Vec2 BuyButtonSize{3.2F, 1.3F};
inline constexpr engine::Vec2 SuperButtonSize{2.1F, 1.3F};
inline constexpr float BuyRowMiddle = 0.65F;
inline constexpr float BuyButtonGap = 0.3F;

}  // namespace vosk::shaft_layout

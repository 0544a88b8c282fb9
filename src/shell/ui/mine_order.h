#pragma once

/// The sorting orders of the mine, from the back. Each runs through the whole scene and takes its pictures from one
/// atlas, so a screen full of shafts costs no more draw calls than one. A layer may use the 40 orders either side of
/// it.
namespace vosk::mine_order {

inline constexpr int TierBackground = 0;
inline constexpr int BuriedOre = 100;
inline constexpr int BuriedStone = 200;  ///< With the stars.
inline constexpr int BarrierRock = 300;
inline constexpr int Gallery = 400;  ///< With its lights.
inline constexpr int Sand = 500;
inline constexpr int SandOre = 600;
inline constexpr int RockLayer = 700;
inline constexpr int Strata = 750;  ///< What the deeper rock holds, over its bands.
inline constexpr int ElevatorShaft = 800;
inline constexpr int Sky = 900;        ///< With the sun and the clouds.
inline constexpr int Fittings = 1000;  ///< Boxes, tier plates, the cable, and ore on its way into the house.
inline constexpr int Houses = 1100;    ///< With the turf, the house's prop and the petals.
inline constexpr int CartLoad = 1200;
inline constexpr int Managers = 1300;
inline constexpr int Workers = 1400;
inline constexpr int Cage = 1500;
inline constexpr int Effects = 1600;  ///< Pouring ore, progress bars and bursts.
inline constexpr int Buttons = 1700;
inline constexpr int Labels = 1800;
inline constexpr int Pointers = 1900;  ///< Tutorial arrows.

}  // namespace vosk::mine_order

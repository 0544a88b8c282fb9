#pragma once

/// Distances of the mine's layout, in world units.
namespace vosk::SCENE_CONST {

inline constexpr float firstCorridorDistance = 2.08F;
inline constexpr float eachCorridorDistance = 3.3F;
inline constexpr float tierBackgroundStartY = 3.04F;
inline constexpr float corridorMaxDeltaX = 0.2F;
inline constexpr float corridorStartLength = 0.8F;
inline constexpr float corridorMaxLength = 1.6F;
inline constexpr float groundMaxDeltaX = 0.3F;
inline constexpr float groundLength = 3.5F;

}  // namespace vosk::SCENE_CONST

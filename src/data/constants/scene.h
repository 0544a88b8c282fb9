/*
 * Names the scenes as C strings; compare their text, as `==` compares only addresses.
 */
#pragma once

/// Scene names.
namespace vosk::SCENE {

inline constexpr const char* BEGIN = "Begin";
inline constexpr const char* INIT = "Init";
inline constexpr const char* LOAD = "Load";
inline constexpr const char* MINE = "Mine";
inline constexpr const char* WORLDMAP = "WorldMap";

}  // namespace vosk::SCENE

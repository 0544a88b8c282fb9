#pragma once

/// The orders of the game's canvases, from the bottom up. All lie over the world.
namespace vosk::layers {

inline constexpr int Hud = 0;
inline constexpr int HudArrows = 1;
inline constexpr int WorldMap = 10;
inline constexpr int WorldSpotlight = 20;
inline constexpr int LoadScreen = 25;
/// Flying icons bound for a counter of the HUD or the map pass under the dialogs, which would hide their counter.
inline constexpr int Flights = 28;
inline constexpr int Dialogs = 30;
inline constexpr int DialogSpotlight = 40;
inline constexpr int DialogArrows = 41;
inline constexpr int Effects = 50;
inline constexpr int Story = 60;
inline constexpr int Toast = 70;
inline constexpr int LoadingOverlay = 80;
inline constexpr int StandInSheets = 90;
inline constexpr int Ripple = 100;

}  // namespace vosk::layers

/// The tags by which effects find their layer and the counters they fly to.
namespace vosk::tags {

inline constexpr const char* Effect = "effect";
inline constexpr const char* SuperCashText = "supercashtext";
inline constexpr const char* SuperCashIcon = "supercashicon";
inline constexpr const char* CashIcon = "cashicon";
inline constexpr const char* ChestIcon = "chest_icon";
/// What travels a route (a worker, the cage, a flying amount) and passes the other things on its way.
inline constexpr const char* Traveller = "traveller";
/// By continent.
inline constexpr const char* ContinentCashIcon[] = {"grasscashicon", "sandcashicon", "sakuracashicon"};
inline constexpr const char* ContinentSkillIcon[] = {"grass_skill_icon", "sand_skill_icon", "sakura_skill_icon"};

}  // namespace vosk::tags

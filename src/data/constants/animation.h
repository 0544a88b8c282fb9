/*
 * Gives the skeletons' animation and skin names as constants, and groups some of them into tables
 * indexed by place, card or rarity. The texts must match the names in the skeleton data exactly,
 * including case. The tables carry no keys, so the order of their entries is their meaning.
 */
#pragma once

#include <array>

/// Names of the animations and skins of the skeletons.
namespace vosk::ANIMATION {

inline constexpr const char* COMMON_IDLE = "idle";
inline constexpr const char* COMMON_ANIMATION = "animation";
inline constexpr const char* SAY = "say";
inline constexpr const char* ANIMATION_EXPLODE = "explode";
// Several skeletons use the text "idle", yet each has its own constant, so one skeleton's name can
// change without touching the others.
inline constexpr const char* CORRIDOR_WORKER_IDLE = "idle";
inline constexpr const char* CORRIDOR_WORKER_WALK = "walk";
inline constexpr const char* CORRIDOR_WORKER_DIG = "dig";
inline constexpr const char* CORRIDOR_WORKER_SMASH = "smash";
inline constexpr const char* CORRIDOR_WORKER_DRILL = "drill";
inline constexpr const char* CORRIDOR_WORKER_WALKBAG = "walk_bag";
// A transition is named from the state left to the state entered. The names can't be assembled
// from the constants above: the walk with a bag is "walk_bag" by itself but "bag" in "T_bag_idle".
inline constexpr const char* CORRIDOR_WORKER_TRANSITION_IDLE_WALK = "T_idle_walk";
inline constexpr const char* CORRIDOR_WORKER_TRANSITION_WALK_DIG = "T_walk_dig";
inline constexpr const char* CORRIDOR_WORKER_TRANSITION_WALKBAG_IDLE = "T_bag_idle";
inline constexpr const char* MANAGER_IDLE = "idle";
inline constexpr const char* MANAGER_WAVE = "wave";
// The aura animations shorten the rank to three letters, while the skins below spell it out after
// a number.
inline constexpr const char* MANAGER_AURA_JUNIOR_IDLE = "jun_aura_idle";
inline constexpr const char* MANAGER_AURA_JUNIOR_WAVE = "jun_aura_wave";
inline constexpr const char* MANAGER_AURA_SENIOR_IDLE = "sen_aura_idle";
inline constexpr const char* MANAGER_AURA_SENIOR_WAVE = "sen_aura_wave";
inline constexpr const char* MANAGER_AURA_EXECUTIVE_IDLE = "exe_aura_idle";
inline constexpr const char* MANAGER_AURA_EXECUTIVE_WAVE = "exe_aura_wave";
inline constexpr const char* ELEVATOR_BOY_IDLE = "idle";
inline constexpr const char* ELEVATOR_BOY_WAVE = "wave";
inline constexpr const char* GROUND_WORKER_IDLE = "idle";
// The suffix is the rarity; the plain name above has none, so there is no "idle_common" to ask
// for.
inline constexpr const char* GROUND_WORKER_IDLE_RARE = "idle_rare";
inline constexpr const char* GROUND_WORKER_IDLE_EPIC = "idle_epic";
inline constexpr const char* GROUND_WORKER_IDLE_LEGENDARY = "idle_legendary";
inline constexpr const char* GROUND_WORKER_WALK = "walk";
inline constexpr const char* GROUND_WORKER_WALK_RARE = "walk_rare";
inline constexpr const char* GROUND_WORKER_WALK_EPIC = "walk_epic";
inline constexpr const char* GROUND_WORKER_WALK_LEGENDARY = "walk_legendary";
inline constexpr const char* MANAGER_SKIN_JUNIOR = "1_junior";
inline constexpr const char* MANAGER_SKIN_SENIOR = "2_senior";
inline constexpr const char* MANAGER_SKIN_EXECUTIVE = "3_executive";
inline constexpr const char* SQUIRREL_FORWARD = "forward";
inline constexpr const char* SQUIRREL_BACKWARD = "backward";

/// The ore at the elevator, by continent, then mine index.
inline constexpr std::array<std::array<const char*, 5>, 3> RESOURCE_SKIN{{
    {"coal", "gold", "ruby", "diamond", "emerald"},
    {"sunstone", "amber", "platinum", "obidian", "r9"},
    {"moonstone", "crystal", "jade", "blue_gem", "pink_fire_gem"},
}};
/// By the worn card's id modulo 10.
inline constexpr std::array WORKER_SKIN{"common1", "common2", "common3", "common4", "rare1",
                                        "rare2",   "rare3",   "epic1",   "epic2",   "legendary"};
/// By `ManagerRarity` - 1.
inline constexpr std::array MANAGER_AURA_IDLE{MANAGER_AURA_JUNIOR_IDLE, MANAGER_AURA_SENIOR_IDLE,
                                              MANAGER_AURA_EXECUTIVE_IDLE};
// Keep this in step with `MANAGER_AURA_IDLE`: one index must give the same rank in both. Rarity 1
// gives index 0, "jun_aura_idle" and "jun_aura_wave".
inline constexpr std::array MANAGER_AURA_WAVE{MANAGER_AURA_JUNIOR_WAVE, MANAGER_AURA_SENIOR_WAVE,
                                              MANAGER_AURA_EXECUTIVE_WAVE};
// Uses the same index as the auras, so the digit in the text is the index plus one: index 2 is
// "3_executive". A rarity of 0 would fall outside the table.
inline constexpr std::array MANAGER_SKIN{MANAGER_SKIN_JUNIOR, MANAGER_SKIN_SENIOR, MANAGER_SKIN_EXECUTIVE};

}  // namespace vosk::ANIMATION

#pragma once

#include <array>

namespace vosk {

/// A made-up player. The social stand-in lists it as a friend, and a fresh game server knows how far it has come.
struct SampleFriend {
    const char* id;
    const char* name;
    const char* picture;
    int score;
    int continent;
    int mine;  ///< Within the continent.
    int shafts;
};

inline constexpr std::array<SampleFriend, 5> SampleFriends{{
    {"sample-1", "Pip Underhill", "Images/Standins/friend1", 360, 0, 0, 2},
    {"sample-2", "Marla Tuftail", "Images/Standins/friend2", 58'200, 1, 1, 17},
    {"sample-3", "Bodkin Flint", "Images/Standins/friend3", 2'850, 0, 0, 7},
    {"sample-4", "Old Gravelina", "Images/Standins/friend4", 214'500, 2, 0, 24},
    {"sample-5", "Nib Lanternose", "Images/Standins/friend5", 13'650, 0, 2, 11},
}};

}  // namespace vosk

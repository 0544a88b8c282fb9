/*
 * Ranks a list of players and places a player within the game's mines.
 */
#include "services/server/user_info_entity.h"

#include <algorithm>
#include <functional>

#include "data/enums.h"

namespace vosk {

bool UserInfoEntity::Param::HasKnownMine() const {
    return CurrentContinent >= 0 && CurrentContinent < ContinentCount && CurrentMine >= 0 &&
           CurrentMine < MinesPerContinent;
}

std::int64_t UserInfoEntity::Param::ShaftTotalIndex() const {
    constexpr std::int64_t ShaftsPerMine = 30;
    // At 30 shafts a mine, shaft 5 of mine 2 gives 5 + 30 * 2 = 65. 64 bits hold the product for
    // whatever int the server sent.
    return CurrentShaft + ShaftsPerMine * CurrentMine;
}

void UserInfoEntity::Sort() {
    std::ranges::stable_sort(Params, std::greater{}, &Param::Score);
    NumberRanks();
}

void UserInfoEntity::NumberRanks() const {
    int rank = 0;
    for (const auto& record : Params) record->Rank = ++rank;
}

}  // namespace vosk

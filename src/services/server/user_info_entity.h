#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vosk {

/// A list of players. Lists share their records, so a record carries the rank of the list that was numbered last.
struct UserInfoEntity {
    /// One player. A friend's comes from the server, and may hold anything.
    struct Param {
        /// Continent and mine name one of the game's mines.
        bool HasKnownMine() const;
        /// The same for all who have reached one shaft of one mine of a continent.
        std::int64_t ShaftTotalIndex() const;

        std::string Name;
        std::string UserId;
        std::string UrlAvatar;
        int Rank = 0;  ///< From 1; 0 until a list has been numbered.
        int Score = 0;
        int CurrentMine = 0;   ///< The newest mine's index within its continent, not its order.
        int CurrentShaft = 0;  ///< Shafts bought in that mine.
        int CurrentContinent = 0;
        bool IsMe = false;
    };

    int Count() const { return static_cast<int>(Params.size()); }
    /// By score, the highest first; equals keep their order. Numbers the ranks.
    void Sort();
    /// Gives each record its position as its rank.
    void NumberRanks() const;

    std::vector<std::shared_ptr<Param>> Params;
};

}  // namespace vosk

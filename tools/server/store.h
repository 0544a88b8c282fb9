#pragma once

#include <optional>
#include <string>

#include "platform/database.h"

namespace vosk::server {

/// What a player shows to their friends.
struct PlayerRecord {
    std::string userId;
    std::string name;
    std::string avatarUrl;
    int score = 0;
    int continent = 0;
    int mine = 0;  ///< Within the continent.
    int shafts = 0;
};

/// A purchase as the game reported it. Nobody vouches for it, and nothing is granted for it.
struct Purchase {
    std::string userId;  ///< Empty for a player who has not signed in.
    std::string receipt;
    std::string deviceId;
    std::string platform;
    std::string product;
    int dollars = 0;
    int continent = 0;
    int mineOrder = 0;
    int shafts = 0;
};

/// All that the server remembers, in one SQLite file. It starts with the records of the sample friends.
class Store {
public:
    explicit Store(const std::string& file);

    /// Whether `proof` is the player's. The first one shown for an id becomes theirs; only its hash is kept.
    bool Confirm(const std::string& userId, const std::string& proof);

    void PutRecord(const PlayerRecord& record);
    std::optional<PlayerRecord> FindRecord(const std::string& userId);
    void PutSavegame(const std::string& userId, const std::string& savegame);
    std::optional<std::string> FindSavegame(const std::string& userId);
    void AddPurchase(const Purchase& purchase);

private:
    void Claim(const std::string& userId, const std::string& proofHash);
    /// The first column of the row, if any, that `sql` selects for a player.
    std::optional<std::string> FindText(const char* sql, const std::string& userId);

    Database database_;
};

}  // namespace vosk::server

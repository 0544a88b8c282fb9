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

/// Whose an id is, as far as a proof shows.
enum class Owner { Sender, Other, Nobody };

/// All that the server remembers, in one SQLite file. It starts with the records of the sample friends.
class Store {
public:
    explicit Store(const std::string& file);

    /// Reports of one player beyond these, and of players who have not signed in beyond `AnonymousPurchases` together,
    /// are forgotten from the oldest on.
    static constexpr int PurchasesPerPlayer = 100;
    static constexpr int AnonymousPurchases = 1000;

    /// Whether the sender of `proof` owns the id. Only its hash is kept.
    Owner OwnerOf(const std::string& userId, const std::string& proof);
    /// Gives an id that nobody owns to the sender of `proof`, and tells whose it is then.
    Owner Claim(const std::string& userId, const std::string& proof);

    void PutRecord(const PlayerRecord& record);
    std::optional<PlayerRecord> FindRecord(const std::string& userId);
    void PutSavegame(const std::string& userId, const std::string& savegame);
    std::optional<std::string> FindSavegame(const std::string& userId);
    void AddPurchase(const Purchase& purchase);

private:
    void ClaimWithHash(const std::string& userId, const std::string& proofHash);
    /// The first column of the row, if any, that `sql` selects for a player.
    std::optional<std::string> FindText(const char* sql, const std::string& userId);

    Database database_;
};

}  // namespace vosk::server

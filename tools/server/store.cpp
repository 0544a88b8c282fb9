/*
 * Keeps proofs, savegames, friend records and purchases in a SQL database, one table each. Opening
 * it creates what is missing and writes the sample friends. Ownership rests on the proofs table:
 * the first hash stored for an id stays, and later proofs are compared with it. The methods that
 * write savegames, records and purchases do not check ownership, so the caller has to do that
 * first.
 */
#include "server/store.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

#include "data/links.h"
#include "platform/standins/sample_friends.h"

namespace vosk::server {
namespace {

// Run in this order at every start, so each statement must do no harm to a database that already
// has its tables.
constexpr std::array Schema{
    "PRAGMA journal_mode = WAL",
    "CREATE TABLE IF NOT EXISTS proofs (user_id TEXT PRIMARY KEY, hash TEXT)",
    "CREATE TABLE IF NOT EXISTS savegames (user_id TEXT PRIMARY KEY, savegame TEXT)",
    "CREATE TABLE IF NOT EXISTS records (user_id TEXT PRIMARY KEY, name TEXT, avatar_url TEXT, score INTEGER,"
    " continent INTEGER, mine INTEGER, shafts INTEGER)",
    "CREATE TABLE IF NOT EXISTS purchases (user_id TEXT, receipt TEXT, device_id TEXT, platform TEXT, product TEXT,"
    " dollars INTEGER, continent INTEGER, mine_order INTEGER, shafts INTEGER, reported_at TEXT)",
    "CREATE INDEX IF NOT EXISTS purchases_by_user ON purchases (user_id)",
};

/// No proof hashes to this, so nobody can take over a sample friend.
constexpr const char* Unclaimable = "-";

/// A proof is long and random, so a fast, unsalted hash keeps it safe.
std::string HashOf(const std::string& proof) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(proof.data()), proof.size(), digest.data());
    // Two digits for each byte, zeros included, make 64 characters: a byte of 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

Store::Store(const std::string& file) : database_(file, Database::Access::ReadWrite) {
    for (const char* statement : Schema) database_.Run(statement);
    // One transaction, so the sample friends are written all together or not at all.
    database_.Run("BEGIN");
    for (const SampleFriend& sample : SampleFriends) {
        // Leaves an id that already has a hash as it is, whereas PutRecord below resets the
        // sample's record to its built-in values at every start.
        ClaimWithHash(sample.id, Unclaimable);
        PutRecord({sample.id, sample.name, Links::Current().AvatarUrl(sample.id), sample.score, sample.continent,
                   sample.mine, sample.shafts});
    }
    database_.Run("COMMIT");
}

Owner Store::OwnerOf(const std::string& userId, const std::string& proof) {
    const auto hash = FindText("SELECT hash FROM proofs WHERE user_id = ?", userId);
    if (!hash) return Owner::Nobody;
    return *hash == HashOf(proof) ? Owner::Sender : Owner::Other;
}

// The insert does nothing when the id has an owner, so the answer comes from reading the row back.
// On a new id the first proof gives Sender; a different proof afterwards finds the first hash
// still there and gives Other.
Owner Store::Claim(const std::string& userId, const std::string& proof) {
    ClaimWithHash(userId, HashOf(proof));
    return OwnerOf(userId, proof);
}

void Store::ClaimWithHash(const std::string& userId, const std::string& proofHash) {
    database_.Run("INSERT OR IGNORE INTO proofs VALUES (?, ?)", {userId, proofHash});
}

void Store::PutRecord(const PlayerRecord& record) {
    database_.Run(
        "INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?, ?, ?, ?)",
        {record.userId, record.name, record.avatarUrl, record.score, record.continent, record.mine, record.shafts});
}

std::optional<PlayerRecord> Store::FindRecord(const std::string& userId) {
    std::optional<PlayerRecord> record;
    // The id is not among the selected columns, so column 0 is the name. It is the table's primary
    // key, so at most one row arrives, and without one the record stays empty.
    database_.Run("SELECT name, avatar_url, score, continent, mine, shafts FROM records WHERE user_id = ?", {userId},
                  [&](std::span<Database::Value> row) {
                      const auto text = [row](int column) { return std::get<std::string>(row[column]); };
                      const auto number = [row](int column) { return std::get<int>(row[column]); };
                      record = {userId, text(0), text(1), number(2), number(3), number(4), number(5)};
                  });
    return record;
}

// Replaces the whole earlier savegame; no older copy is kept in the table.
void Store::PutSavegame(const std::string& userId, const std::string& savegame) {
    database_.Run("INSERT OR REPLACE INTO savegames VALUES (?, ?)", {userId, savegame});
}

std::optional<std::string> Store::FindSavegame(const std::string& userId) {
    return FindText("SELECT savegame FROM savegames WHERE user_id = ?", userId);
}

void Store::AddPurchase(const Purchase& purchase) {
    // The values are bound by position and must follow the column order in Schema.
    database_.Run("INSERT INTO purchases VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP)",
                  {purchase.userId, purchase.receipt, purchase.deviceId, purchase.platform, purchase.product,
                   purchase.dollars, purchase.continent, purchase.mineOrder, purchase.shafts});
    // All anonymous purchases share the empty id, and so one common limit.
    const int kept = purchase.userId.empty() ? AnonymousPurchases : PurchasesPerPlayer;
    // Keeps the newest rows of this id, the one just added among them. With a limit of 3 and rows
    // 1 to 4, row 1 goes. The order is by rowid because CURRENT_TIMESTAMP counts whole seconds and
    // can tie.
    database_.Run(
        "DELETE FROM purchases WHERE user_id = ?1 AND rowid NOT IN"
        " (SELECT rowid FROM purchases WHERE user_id = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {purchase.userId, kept});
}

// No row gives nullopt, while a row with empty text gives an empty string. The text is moved out
// of the row, which spares a copy of a large savegame.
std::optional<std::string> Store::FindText(const char* sql, const std::string& userId) {
    std::optional<std::string> text;
    database_.Run(sql, {userId},
                  [&](std::span<Database::Value> row) { text = std::get<std::string>(std::move(row[0])); });
    return text;
}

}  // namespace vosk::server

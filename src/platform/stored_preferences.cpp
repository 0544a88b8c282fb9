#include "platform/stored_preferences.h"

#include <filesystem>

#include "engine/core/log.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using Values = engine::Preferences::Values;

constexpr const char* JournalSuffix = "-wal";

Database OpenForWriting(const std::string& file) {
    Database database(file, Database::Access::ReadWrite);
    database.Run("PRAGMA locking_mode = EXCLUSIVE");  // The profile is ours alone, so no shared index is needed.
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = NORMAL");
    return database;
}

Values ReadAll(Database& database) {
    database.Run("PRAGMA integrity_check(1)", {}, [](auto verdict) {
        if (verdict[0] != Database::Value("ok")) throw Database::Error("it fails the integrity check", true);
    });
    Values values;
    database.Run("SELECT CAST(key AS TEXT), value FROM preferences", {},
                 [&](auto row) { values.emplace(std::get<std::string>(row[0]), std::move(row[1])); });
    return values;
}

/// Renames a damaged file, with its journal, to a name that is not taken.
void SetAside(const std::string& file, std::string_view reason) {
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file, n);
    if (fs::exists(file + JournalSuffix)) fs::rename(file + JournalSuffix, aside + JournalSuffix);
    fs::rename(file, aside);
    Log("Preferences: {} is damaged ({}) and was set aside as {}", file, reason, aside);
}

/// Empty when the file is missing, or was damaged and has been set aside.
std::optional<Values> ReadStore(const std::string& file) {
    if (!fs::exists(file)) return std::nullopt;
    try {
        // Only a store that was not closed has a journal to replay. Any other is read without touching it.
        Database database =
            fs::exists(file + JournalSuffix) ? OpenForWriting(file) : Database(file, Database::Access::Snapshot);
        return ReadAll(database);
    } catch (const Database::Error& error) {
        if (!error.isDamage) throw std::runtime_error(fmt::format("cannot read {}: {}", file, error.what()));
        SetAside(file, error.what());
        return std::nullopt;
    }
}

}  // namespace

StoredPreferences::StoredPreferences(std::string file, Watcher watcher)
    : file_(std::move(file)), watcher_(std::move(watcher)) {
    if (auto values = ReadStore(file_)) {
        Load(std::move(*values));
        TakeCopy();
    } else {
        Restore();
    }
    if (watcher_) {
        std::set<std::string> keys;
        for (const auto& [key, value] : All()) keys.insert(key);
        Tell(Access::Read, keys);
    }
}

void StoredPreferences::Close() {
    closed_ = true;
    database_.reset();
}

void StoredPreferences::OnSet(const std::string& key) {
    unwritten_.insert(key);
    Flush();
}

void StoredPreferences::OnDeleteAll() {
    unwritten_.clear();
    wipePending_ = true;
    Flush();
}

void StoredPreferences::TakeCopy() {
    const std::string draft = CopyFile() + ".new";
    try {
        fs::remove(draft);
        database_ = OpenForWriting(file_);
        database_->Run("VACUUM INTO ?", {draft});
        fs::rename(draft, CopyFile());
    } catch (const std::runtime_error& error) {
        Log("Preferences: no copy of {} was taken: {}", file_, error.what());
        database_.reset();
    }
}

void StoredPreferences::Restore() {
    auto values = ReadStore(CopyFile());
    if (!values) return;
    Log("Preferences: using the copy from the last sound start, {}", CopyFile());
    Load(std::move(*values));
    for (const auto& [key, value] : All()) unwritten_.insert(key);
    Flush();
}

void StoredPreferences::Flush() {
    if (closed_) return;
    try {
        Tell(Access::Writing, unwritten_);
        if (!database_) database_ = OpenForWriting(file_);
        database_->Run("BEGIN IMMEDIATE");
        database_->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        if (wipePending_) database_->Run("DELETE FROM preferences");
        for (const std::string& key : unwritten_) {
            database_->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, All().at(key)});
        }
        database_->Run("COMMIT");
        Tell(Access::Written, unwritten_);
        unwritten_.clear();
        wipePending_ = false;
    } catch (const Database::Error& error) {
        Log("Preferences: writing {} failed ({}); the next write tries again", file_, error.what());
        database_.reset();  // Closing rolls back.
    }
}

void StoredPreferences::Tell(Access access, const std::set<std::string>& keys) const {
    if (watcher_) watcher_(access, All(), keys);
}

}  // namespace vosk

/*
 * Holds the preferences in memory and writes changes through to an SQLite file. The constructor
 * loads the store, or the newest copy if the store is missing or damaged. A change records its key
 * in `unwritten_`, or a wipe in `wipePending_`, and calls `Flush`, which clears both only after
 * the commit; a failure thus leaves them for the next change or `Retry`. `database_` is opened
 * when first needed and dropped after an error, so that the next attempt starts on a new
 * connection. After `Close`, neither `Flush` nor `KeepCopy` touches the disk.
 */
#include "platform/stored_preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "engine/core/log.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using Values = engine::Preferences::Values;

constexpr const char* JournalSuffix = "-wal";
/// Besides the newest copy, the first copies of this many days of play.
constexpr int DayCopies = 3;

Database OpenForWriting(const std::string& file) {
    Database database(file, Database::Access::ReadWrite);
    database.Run("PRAGMA locking_mode = EXCLUSIVE");  // The profile is ours alone, so no shared index is needed.
    // Comes after the locking mode, because SQLite goes without the shared index file only if the
    // lock is exclusive before WAL is first used.
    database.Run("PRAGMA journal_mode = WAL");
    // In WAL mode a commit is then not synced by itself: a power cut may lose the latest commits
    // but does not corrupt the file.
    database.Run("PRAGMA synchronous = NORMAL");
    return database;
}

Values ReadAll(Database& database) {
    database.Run("PRAGMA integrity_check(1)", {}, [](auto verdict) {
        if (verdict[0] != Database::Value("ok")) throw Database::Error("it fails the integrity check", true);
    });
    Values values;
    // A TEXT column can still hold a blob; the cast makes the key the string that `std::get`
    // expects.
    database.Run("SELECT CAST(key AS TEXT), value FROM preferences", {},
                 [&](auto row) { values.emplace(std::get<std::string>(row[0]), std::move(row[1])); });
    return values;
}

/// By this process, which may run with other rights than the user who started it.
bool MayWrite(const fs::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string FolderOf(const std::string& file) {
    return fs::absolute(file).parent_path();
}

/// Renames a damaged file, with its journal, to a name that is not taken.
void SetAside(const std::string& file, std::string_view reason) {
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file, n);
    // The journal moves first, so that a stop between the two renames cannot leave it beside a new
    // store. It keeps the ending by which SQLite finds it.
    if (fs::exists(file + JournalSuffix)) fs::rename(file + JournalSuffix, aside + JournalSuffix);
    fs::rename(file, aside);
    Log("Preferences: {} is damaged ({}) and was set aside as {}", file, reason, aside);
}

/// Empty when the file is missing, or was damaged and has been set aside.
std::optional<Values> ReadStore(const std::string& file) {
    if (!fs::exists(file)) return std::nullopt;
    // Looked up before opening, which may itself create a journal.
    const bool hasJournal = fs::exists(file + JournalSuffix);
    try {
        // Only a store that was not closed has a journal to replay. Any other is read without touching it.
        Database database = hasJournal ? OpenForWriting(file) : Database(file, Database::Access::Snapshot);
        return ReadAll(database);
    } catch (const Database::Error& error) {
        // The database was closed as the exception left the `try` block, so the file can be
        // renamed now.
        if (error.isDamage) {
            SetAside(file, error.what());
            return std::nullopt;
        }
        const std::string folder = FolderOf(file);
        if (hasJournal && (!MayWrite(folder) || !MayWrite(file) || !MayWrite(file + JournalSuffix))) {
            throw std::runtime_error(fmt::format(
                "cannot read {}: {} is not writable, and the store must be written once to finish what was being "
                "written when the game stopped. Make it writable and start again",
                file, MayWrite(folder) ? "the store" : fmt::format("the profile folder {}", folder)));
        }
        throw std::runtime_error(fmt::format("cannot read {}: {}", file, error.what()));
    }
}

/// The local day, as the player lives it.
std::tm DayOf(std::time_t instant) {
    std::tm day{};
    localtime_r(&instant, &day);
    return day;
}

bool ChangedToday(const std::string& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return false;
    const std::tm changed = DayOf(status.st_mtime), today = DayOf(std::time(nullptr));
    return changed.tm_year == today.tm_year && changed.tm_yday == today.tm_yday;
}

}  // namespace

StoredPreferences::StoredPreferences(std::string file, Watcher watcher)
    : file_(std::move(file)), watcher_(std::move(watcher)) {
    if (auto values = ReadStore(file_)) {
        Load(std::move(*values));
    } else {
        Restore();
    }
    // After a restore from a copy, the watcher has already heard `Writing` by the time it hears
    // `Read`.
    if (watcher_) {
        std::set<std::string> keys;
        for (const auto& [key, value] : All()) keys.insert(key);
        Tell(Access::Read, keys);
    }
}

std::chrono::steady_clock::duration StoredPreferences::FailingFor() const {
    return failingSince_ ? std::chrono::steady_clock::now() - *failingSince_ : std::chrono::steady_clock::duration{};
}

void StoredPreferences::Close() {
    // Must come before `closed_` is set, which turns `Flush` into a no-op.
    Retry();
    closed_ = true;
    database_.reset();
}

void StoredPreferences::OnSet(const std::string& key) {
    unwritten_.insert(key);
    // The new value must already be in `All()`, where `Flush` looks it up.
    Flush();
}

void StoredPreferences::OnDeleteAll() {
    // A deleted key is no longer in `All()`, so looking it up in `Flush` would throw.
    unwritten_.clear();
    wipePending_ = true;
    Flush();
}

void StoredPreferences::Retry() {
    if (!unwritten_.empty() || wipePending_) Flush();
}

std::string StoredPreferences::CopyFile(int age) const {
    return age == 0 ? file_ + ".copy" : fmt::format("{}.copy.{}", file_, age);
}

std::vector<Values> StoredPreferences::Copies() {
    std::vector<Values> copies;
    // Newest first, as `Restore` relies on. A copy that cannot be read is logged and skipped.
    for (int age = 0; age <= DayCopies; ++age) {
        try {
            if (auto values = ReadStore(CopyFile(age))) copies.push_back(std::move(*values));
        } catch (const std::runtime_error& error) {
            Log("Preferences: {}", error.what());
        }
    }
    return copies;
}

void StoredPreferences::KeepCopy() {
    if (closed_) return;
    const std::string draft = CopyFile() + ".new";
    try {
        // `VACUUM INTO` refuses a file that already has content, such as a draft left by a run
        // that was stopped.
        fs::remove(draft);
        if (!database_) database_ = OpenForWriting(file_);
        database_->Run("VACUUM INTO ?", {draft});
        fs::rename(draft, CopyFile());
        KeepDayCopy();
    } catch (const std::runtime_error& error) {
        Log("Preferences: no copy of {} was taken: {}", file_, error.what());
        std::error_code ignored;
        fs::remove(draft, ignored);
        database_.reset();
    }
}

/// So that one bad save, or a few on one day, cannot reach every copy.
void StoredPreferences::KeepDayCopy() const {
    // Renaming does not alter a file's modification time, so this one tells when the copy was
    // made.
    if (ChangedToday(CopyFile(1))) return;
    const std::string draft = CopyFile(1) + ".new";
    fs::copy_file(CopyFile(), draft, fs::copy_options::overwrite_existing);
    // Oldest first: 2 becomes 3, 1 becomes 2, and then the draft becomes 1. Counting up would
    // overwrite copies before they had moved.
    for (int age = DayCopies; age > 1; --age) {
        if (fs::exists(CopyFile(age - 1))) fs::rename(CopyFile(age - 1), CopyFile(age));
    }
    fs::rename(draft, CopyFile(1));
}

void StoredPreferences::Restore() {
    std::vector<Values> copies = Copies();
    if (copies.empty()) return;
    Log("Preferences: using the newest sound copy of {}", file_);
    Load(std::move(copies.front()));
    // The store is missing at this point, so all values have to be written, not only later
    // changes.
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
        // The wipe precedes the inserts, so keys set after it survive in the same transaction.
        if (wipePending_) database_->Run("DELETE FROM preferences");
        for (const std::string& key : unwritten_) {
            database_->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, All().at(key)});
        }
        database_->Run("COMMIT");
        Tell(Access::Written, unwritten_);
        unwritten_.clear();
        wipePending_ = false;
        if (failingSince_) Log("Preferences: writing {} works again", file_);
        failingSince_.reset();
        SetWriteFailure({});
    } catch (const Database::Error& error) {
        Log("Preferences: writing {} failed ({}); the next write tries again", file_, error.what());
        database_.reset();  // Closing rolls back.
        // Kept from the first failure in a row, so that `FailingFor` covers the whole outage.
        if (!failingSince_) failingSince_ = std::chrono::steady_clock::now();
        SetWriteFailure(WhyUnwritten(error));
    }
}

std::string StoredPreferences::WhyUnwritten(const Database::Error& error) const {
    if (error.isFull) return "the disk is full";
    const std::string folder = FolderOf(file_);
    if (!MayWrite(folder) || (fs::exists(file_) && !MayWrite(file_)))
        return fmt::format("the folder {} cannot be written", folder);
    return fmt::format("the disk reports \"{}\"", error.what());
}

void StoredPreferences::Tell(Access access, const std::set<std::string>& keys) const {
    if (watcher_) watcher_(access, All(), keys);
}

}  // namespace vosk

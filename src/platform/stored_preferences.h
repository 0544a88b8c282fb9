#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/preferences.h"
#include "platform/database.h"

namespace vosk {

/// Preferences in an SQLite file. Each change is one transaction, so a kill leaves the old value or the new. What a
/// failed write could not store goes with the next, and `WriteFailure` says why meanwhile.
///
/// `KeepCopy` copies the store to `<file>.copy`, and the first copy of each day of play also to `<file>.copy.1`, which
/// moves on to `.copy.2` and `.copy.3` on later days. A damaged store or copy is renamed to `<file>.damaged-N`, and the
/// newest sound copy takes its place.
class StoredPreferences final : public engine::Preferences {
public:
    enum class Access { Read, Writing, Written };
    /// Told of the values that the store opened with (`Read`, with all their keys), and of each write as it begins and
    /// once it is committed, with the keys it writes. The playtest runner reports them; the game has none.
    using Watcher = std::function<void(Access access, const Values& values, const std::set<std::string>& keys)>;

    /// Throws `std::runtime_error` when there is a store that is sound for all we know, but cannot be read.
    explicit StoredPreferences(std::string file, Watcher watcher = {});

    std::vector<Values> Copies() override;
    void KeepCopy() override;

    /// Writes again what a failed write left, if anything.
    void Retry();
    /// The keys whose latest values have not reached the disk.
    const std::set<std::string>& Unwritten() const { return unwritten_; }
    /// How long changes have not reached the disk; zero while they do.
    std::chrono::steady_clock::duration FailingFor() const;

    /// Tries a last time to write what is unwritten. From now on changes stay in memory.
    void Close();

private:
    void OnSet(const std::string& key) override;
    void OnDeleteAll() override;

    std::string CopyFile(int age = 0) const;
    void KeepDayCopy() const;
    void Restore();
    void Flush();
    std::string WhyUnwritten(const Database::Error& error) const;
    void Tell(Access access, const std::set<std::string>& keys) const;

    std::string file_;
    Watcher watcher_;
    std::optional<Database> database_;
    std::set<std::string> unwritten_;
    bool wipePending_ = false;
    bool closed_ = false;
    std::optional<std::chrono::steady_clock::time_point> failingSince_;
};

}  // namespace vosk

#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/preferences.h"
#include "platform/database.h"

namespace vosk {

/// Preferences in an SQLite file. Each change is one transaction, so a kill leaves the old value or the new. What a
/// failed write could not store goes with the next.
///
/// A sound store is copied to `<file>.copy` when it is opened. A damaged one is renamed to `<file>.damaged-N`, and the
/// copy takes its place.
class StoredPreferences final : public engine::Preferences {
public:
    enum class Access { Read, Writing, Written };
    /// Told of the values that the store opened with (`Read`, with all their keys), and of each write as it begins and
    /// once it is committed, with the keys it writes. The playtest runner reports them; the game has none.
    using Watcher = std::function<void(Access access, const Values& values, const std::set<std::string>& keys)>;

    /// Throws `std::runtime_error` when there is a store that is sound for all we know, but cannot be read.
    explicit StoredPreferences(std::string file, Watcher watcher = {});

    /// From now on changes stay in memory.
    void Close();

private:
    void OnSet(const std::string& key) override;
    void OnDeleteAll() override;

    std::string CopyFile() const { return file_ + ".copy"; }
    void TakeCopy();
    void Restore();
    void Flush();
    void Tell(Access access, const std::set<std::string>& keys) const;

    std::string file_;
    Watcher watcher_;
    std::optional<Database> database_;
    std::set<std::string> unwritten_;
    bool wipePending_ = false;
    bool closed_ = false;
};

}  // namespace vosk

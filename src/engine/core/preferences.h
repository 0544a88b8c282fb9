#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/core/service.h"

namespace vosk::engine {

/// The key-value store. This class keeps it in memory; the platform's subclass also writes each change to disk.
class Preferences {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// The getters give `fallback` when the key is missing or holds the other kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    const Values& All() const { return values_; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteAll();

    /// Earlier states of the store that were found sound, newest first. A store in memory keeps none.
    virtual std::vector<Values> Copies() { return {}; }
    /// What the store holds now was read and found sound: it becomes the newest copy.
    virtual void KeepCopy() {}

    /// Why changes do not reach the disk, in a few plain words ("the disk is full"); empty while they do.
    const std::string& WriteFailure() const { return writeFailure_; }
    /// Told when changes stop reaching the disk, and when they reach it again.
    Listeners<> OnWriteFailureChanged;

protected:
    void SetWriteFailure(std::string why);
    /// Takes over what was stored, without reporting it as changed.
    void Load(Values values) { values_ = std::move(values); }
    virtual void OnSet(const std::string& /*key*/) {}
    virtual void OnDeleteAll() {}

private:
    void Set(std::string_view key, Value value);

    Values values_;
    std::string writeFailure_;
};

inline Preferences& Prefs() {
    return Use<Preferences>();
}

}  // namespace vosk::engine

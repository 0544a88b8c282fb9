/*
 * Looks up and changes typed values in memory, calling the subclass's hooks once a change is in
 * place.
 */
#include "engine/core/preferences.h"

namespace vosk::engine {
namespace {

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    // `get_if` gives null for the other kind, so callers need just one test.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    // Passes on the key that the map owns; setting an equal value calls the hook too.
    OnSet(values_.insert_or_assign(std::string(key), std::move(value)).first->first);
}

void Preferences::SetWriteFailure(std::string why) {
    // The same reason again tells the listeners nothing.
    if (why == writeFailure_) return;
    writeFailure_ = std::move(why);
    OnWriteFailureChanged.Invoke();
}

void Preferences::DeleteAll() {
    values_.clear();
    OnDeleteAll();
}

}  // namespace vosk::engine

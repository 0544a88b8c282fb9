/*
 * Reads JSON settings and checks each value's kind at the moment it is asked for. Loading parses
 * the file into an immutable object that copies of a `Config` share, and a section becomes an
 * object of its own with a copy of its members. The getters go through one lookup, which separates
 * a missing key from an unsuitable value.
 */
#include "platform/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/files.h"

namespace vosk {

using Json = nlohmann::ordered_json;

struct Config::Object {
    Json members = Json::object();
    std::string place;  ///< What goes before a key in a message.

    /// Null when it is missing.
    template <class Fits>
    const Json* Find(std::string_view key, Fits fits, std::string_view kind) const {
        const auto found = members.find(key);
        if (found == members.end()) return nullptr;
        // A JSON null counts as present, so it fails the check instead of giving the fallback. The
        // returned pointer points into `members` and is valid only as long as this object.
        if (!fits(*found)) throw std::runtime_error(fmt::format("{}{} must be {}", place, key, kind));
        return &*found;
    }

    // The place grows with each step: from "a.json: " the section "window" gets "a.json: window.",
    // so a bad width is reported as "a.json: window.width must be ...".
    Object Inner(std::string_view key, const Json& value) const { return {value, fmt::format("{}{}.", place, key)}; }
};

namespace {

template <auto IsKind>
bool Is(const Json& value) {
    return (value.*IsKind)();
}

template <auto IsKind>
bool IsArrayOf(const Json& value) {
    // An empty array passes, while a single element of another kind refuses the whole array.
    return value.is_array() && std::all_of(value.begin(), value.end(), Is<IsKind>);
}

/// Whether `value` is a number from `min` to `max`; a whole one if `T` is.
template <class T>
auto IsNumberFrom(T min, T max) {
    return [min, max](const Json& value) {
        // The range is compared as a double before anyone converts to `int`, so a huge whole
        // number is refused rather than narrowed. For a whole-number setting, 3.0 is refused too,
        // because the parser stores it as a floating-point value.
        const bool isKind = std::is_integral_v<T> ? value.is_number_integer() : value.is_number();
        return isKind && value.get<double>() >= min && value.get<double>() <= max;
    };
}

}  // namespace

Config::Config() : Config(Object{}) {}

Config::Config(Object object) : object_(std::make_shared<Object>(std::move(object))) {}

Config Config::Load(const std::string& file) {
    if (!std::filesystem::exists(file)) return {};
    const auto text = ReadWholeFile(file);
    if (!text) throw std::runtime_error(file + " cannot be read");
    try {
        Json members = Json::parse(*text);
        // An array or a bare number is valid JSON too, so parsing alone does not ensure an object.
        // This error is not a `Json::exception` and passes the handler below unchanged.
        if (!members.is_object()) throw std::runtime_error(file + " must hold a JSON object");
        return Config(Object{std::move(members), file + ": "});
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with a bracketed code and a space, which is cut off here.
        // Without a space, `npos + 1` wraps to 0 and the whole message stays.
        const std::string_view withoutCode = message.substr(message.find(' ') + 1);
        throw std::runtime_error(fmt::format("{} is malformed: {}", file, withoutCode));
    }
}

Config Config::Section(std::string_view key) const {
    const Json* value = object_->Find(key, Is<&Json::is_object>, "an object");
    // The empty result needs no place for messages: with no members, no lookup in it can fail.
    return value ? Config(object_->Inner(key, *value)) : Config();
}

std::vector<Config> Config::Sections(std::string_view key) const {
    std::vector<Config> sections;
    if (const Json* values = object_->Find(key, IsArrayOf<&Json::is_object>, "an array of objects")) {
        for (const Json& value : *values) sections.push_back(Config(object_->Inner(key, value)));
    }
    return sections;
}

std::vector<std::string> Config::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : object_->members.items()) keys.push_back(member.key());
    return keys;
}

bool Config::Has(std::string_view key) const {
    // Tells only that the key is there; its value may still be of a kind that a getter refuses.
    return object_->members.contains(key);
}

bool Config::GetBool(std::string_view key, bool fallback) const {
    const Json* value = object_->Find(key, Is<&Json::is_boolean>, "true or false");
    return value ? value->get<bool>() : fallback;
}

int Config::GetInt(std::string_view key, int fallback, int min, int max) const {
    const Json* value =
        object_->Find(key, IsNumberFrom(min, max), fmt::format("a whole number from {} to {}", min, max));
    return value ? value->get<int>() : fallback;
}

double Config::GetNumber(std::string_view key, double fallback, double min, double max) const {
    const Json* value = object_->Find(key, IsNumberFrom(min, max), fmt::format("a number from {} to {}", min, max));
    return value ? value->get<double>() : fallback;
}

std::string Config::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = object_->Find(key, Is<&Json::is_string>, "a string");
    return value ? value->get<std::string>() : std::string(fallback);
}

std::vector<std::string> Config::GetStrings(std::string_view key) const {
    const Json* values = object_->Find(key, IsArrayOf<&Json::is_string>, "an array of strings");
    return values ? values->get<std::vector<std::string>>() : std::vector<std::string>{};
}

}  // namespace vosk

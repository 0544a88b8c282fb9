#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

/// A JSON settings file, or one object inside it. Whatever is missing reads as its fallback; a value of the wrong kind
/// throws `std::runtime_error` with the file and the key, so read settings while starting up. Cheap to copy.
class Config {
public:
    /// Empty.
    Config();
    /// A file that does not exist is an empty one. Throws when it is unreadable or not a JSON object.
    static Config Load(const std::string& file);

    Config Section(std::string_view key) const;
    /// An array of objects.
    std::vector<Config> Sections(std::string_view key) const;
    /// In the file's order.
    std::vector<std::string> Keys() const;
    bool Has(std::string_view key) const;

    bool GetBool(std::string_view key, bool fallback = false) const;
    /// A number must lie from `min` to `max`, or it is refused as one of the wrong kind.
    int GetInt(std::string_view key, int fallback, int min, int max) const;
    double GetNumber(std::string_view key, double fallback, double min, double max) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::vector<std::string> GetStrings(std::string_view key) const;

private:
    struct Object;

    explicit Config(Object object);

    std::shared_ptr<const Object> object_;
};

}  // namespace vosk

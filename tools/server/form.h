#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace vosk::server {

/// A URL-encoded form whose fields are all named "data[KEY]". Whatever is malformed, missing or out of range is thrown
/// as a `Refusal`.
class Form {
public:
    static constexpr std::size_t MaxFields = 1000;
    static constexpr std::size_t ShortText = 1000;  ///< Bytes.
    static constexpr std::size_t AnyLength = std::string::npos;

    explicit Form(std::string_view body);

    int Count() const { return static_cast<int>(values_.size()); }
    /// Valid UTF-8.
    const std::string& Text(const std::string& key, std::size_t maxBytes = ShortText) const;
    int Number(const std::string& key, int min = 0, int max = std::numeric_limits<int>::max()) const;

private:
    void AddField(std::string_view field);

    std::map<std::string, std::string> values_;
};

}  // namespace vosk::server

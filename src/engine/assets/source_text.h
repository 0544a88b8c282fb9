#pragma once

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::engine {

using Words = std::span<const std::string_view>;

/// Throws `std::runtime_error` with `complaint` unless the condition holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

/// What stands before and after the first `mark`; all of `text` and nothing when there is no mark.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char mark);

/// The non-empty runs of `text` between any of the `separators`.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// Reads a finite number that is all of `word`; throws `std::runtime_error` otherwise.
float ParseNumber(std::string_view word);

/// Hands `read` the words of each line that has any. A word that starts with '#' begins a comment. A
/// `std::runtime_error` from `read` is thrown on with "name:line: " before its message.
void ReadLines(std::string_view name, std::string_view text, const std::function<void(Words)>& read);

/// Orders names as people do: "2" before "10".
bool NaturalLess(std::string_view a, std::string_view b);

/// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& file);

}  // namespace vosk::engine

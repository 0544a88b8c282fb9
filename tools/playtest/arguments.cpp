/*
 * Takes a command line apart from the left, for commands that each know what they expect next.
 * `rest_` is kept trimmed at both ends, so an empty view means that nothing is left and the next
 * word starts at its first character. Words are views into the line, which must therefore outlive
 * them and the Arguments.
 */
#include "playtest/arguments.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "playtest/failure.h"

namespace vosk::playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double LargestNumber = 1e10;  ///< As seconds, three centuries: well inside the clock's range.

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::optional<double> ParseNumber(std::string_view word) {
    // std::from_chars accepts a minus sign but no plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    // The whole word must be used up, so "5s" is no number. The comparison is negated so that it
    // also rejects NaN, which from_chars can read.
    if (error != std::errc{} || end != last || !(std::abs(number) <= LargestNumber)) return std::nullopt;
    return number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trim(line)) {}

bool Arguments::StartsWithNumber() const {
    return ParseNumber(NextWord()).has_value();
}

std::string_view Arguments::Word(std::string_view what) {
    if (IsEmpty()) Fail("{} is missing", what);
    const std::string_view word = NextWord();
    rest_ = Trim(rest_.substr(word.size()));
    return word;
}

double Arguments::Number(std::string_view what) {
    const std::string_view word = Word(what);
    const auto number = ParseNumber(word);
    if (!number) Fail("{} must be a number, not {}", what, word);
    // Relies on Fail not returning.
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number("SECONDS");
    if (seconds < 0) Fail("SECONDS must not be negative");
    return seconds;
}

engine::Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so X is read before Y.
    return {static_cast<float>(Number("X")), static_cast<float>(Number("Y"))};
}

std::string_view Arguments::Rest(std::string_view what) {
    if (IsEmpty()) Fail("{} is missing", what);
    return std::exchange(rest_, {});
}

std::string Arguments::Text(std::string_view what) {
    const std::string_view text = Rest(what);
    // Parsing without exceptions gives a discarded value for plain text, which is then kept as it
    // stands. So is 42, which is JSON but not a string.
    const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    return parsed.is_string() ? parsed.get<std::string>() : std::string(text);
}

void Arguments::End() const {
    if (!IsEmpty()) Fail("unexpected {}", rest_);
}

std::string_view Arguments::NextWord() const {
    return rest_.substr(0, rest_.find_first_of(Blanks));
}

}  // namespace vosk::playtest

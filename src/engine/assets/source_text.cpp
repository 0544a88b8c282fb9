/*
 * Helpers for line-based text files: reading a file whole, cutting lines into words, parsing
 * numbers and ordering names. `ReadLines` drives the parsing, and errors thrown while a line is
 * read gain their place there. The words are views into the caller's text, which must outlive
 * them.
 */
#include "engine/assets/source_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vosk::engine {
namespace {

std::size_t LeadingDigits(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

}  // namespace

std::pair<std::string_view, std::string_view> Cut(std::string_view text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // At the last word `end` may be `npos`; `substr` then stops at the end of the text, and
        // the search below finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

float ParseNumber(std::string_view word) {
    // `std::from_chars` takes a minus sign but no plus.
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "12px" stops short of the end, and "inf" parses but is not finite; both are refused.
    if (error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value)) {
        throw std::runtime_error(fmt::format("'{}' is not a number", word));
    }
    return value;
}

void ReadLines(std::string_view name, std::string_view text, const std::function<void(Words)>& read) {
    for (int number = 1; !text.empty(); ++number) {
        // Without a final '\n', `npos` gives way to the last character, so the rest of the text is
        // the line.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        std::vector<std::string_view> words = SplitWords(text.substr(0, end));
        text.remove_prefix(end);
        // Only a '#' at the start of a word counts, so "a#b" stays whole.
        words.erase(std::ranges::find_if(words, [](std::string_view word) { return word[0] == '#'; }), words.end());
        try {
            if (!words.empty()) read(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

bool NaturalLess(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const std::size_t digitsA = LeadingDigits(a);
        const std::size_t digitsB = LeadingDigits(b);
        const bool numbers = digitsA > 0 && digitsB > 0;
        // Of two runs of digits the shorter comes first, so "a2" precedes "a10"; equally long runs
        // compare digit by digit. Leading zeros count towards the length: "3" precedes "02".
        if (numbers && digitsA != digitsB) return digitsA < digitsB;
        const std::size_t length = numbers ? digitsA : 1;
        if (const int order = a.compare(0, length, b, 0, length)) return order < 0;
        a.remove_prefix(length);
        b.remove_prefix(length);
    }
    // A name that is the beginning of the other comes first; equal names give false, as sorting
    // requires.
    return !b.empty();
}

std::optional<std::string> ReadWholeFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

}  // namespace vosk::engine

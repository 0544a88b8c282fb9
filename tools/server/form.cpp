/*
 * Splits a URL-encoded body at each '&' and '=', decodes both halves and keeps them by the KEY
 * inside data[KEY]. The constructor checks only the shape of the fields; length, UTF-8 and number
 * range are checked when Text or Number asks for a key, so a bad value that nobody reads goes
 * unnoticed.
 */
#include "server/form.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "server/refusal.h"

namespace vosk::server {
namespace {

constexpr std::string_view NameStart = "data[";

[[noreturn]] void Refuse(const std::string& reason) {
    throw Refusal(Status::BadRequest, reason);
}

// Succeeds only if the digits fill the whole view and fit T, so "", "+5", " 5" and "5x" all fail.
// For an int, "-5" parses and is left to the range check.
template <class T>
bool ParseWhole(std::string_view digits, T& number, int base) {
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    return error == std::errc() && stop == end;
}

std::string Decode(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            text += encoded[i] == '+' ? ' ' : encoded[i];
            continue;
        }
        unsigned char byte = 0;
        // At the end of the text this gives a shorter view rather than an error, so "%4" is caught
        // by its size. For "%41" the byte is 'A', and i skips the two digits.
        const std::string_view digits = encoded.substr(i + 1, 2);
        if (digits.size() != 2 || !ParseWhole(digits, byte, 16)) Refuse("the form holds a broken escape");
        text += static_cast<char>(byte);
        i += digits.size();
    }
    return text;
}

/// What matters is that the text can go into a reply, so the reply's writer is the judge.
bool IsUtf8(const std::string& text) {
    try {
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

Form::Form(std::string_view body) {
    while (!body.empty()) {
        const std::string_view field = body.substr(0, body.find('&'));
        AddField(field);
        // The last field has no '&' after it, so its size plus one would pass the end: for "a=1"
        // that is 4 of 3 bytes.
        body.remove_prefix(std::min(field.size() + 1, body.size()));
    }
}

void Form::AddField(std::string_view field) {
    if (values_.size() == MaxFields) throw Refusal(Status::TooLarge, "the form has too many fields");
    const std::size_t equals = field.find('=');
    // Decoded only after the split, so an escaped '=' or '&' stays part of its text.
    // "data%5BScore%5D" becomes "data[Score]", and its key is 11 - 5 - 1 = 5 characters long.
    const std::string name = Decode(field.substr(0, equals));
    if (equals == std::string_view::npos || !name.starts_with(NameStart) || !name.ends_with(']')) {
        Refuse("a field is not of the form data[KEY]=VALUE");
    }
    std::string key = name.substr(NameStart.size(), name.size() - NameStart.size() - 1);
    if (!values_.emplace(std::move(key), Decode(field.substr(equals + 1))).second) Refuse("a field is given twice");
}

const std::string& Form::Text(const std::string& key, std::size_t maxBytes) const {
    const auto found = values_.find(key);
    if (found == values_.end()) Refuse(key + " is missing");
    // Counts decoded bytes, not characters.
    if (found->second.size() > maxBytes) throw Refusal(Status::TooLarge, key + " is too long");
    if (!IsUtf8(found->second)) Refuse(key + " is not UTF-8");
    return found->second;
}

int Form::Number(const std::string& key, int min, int max) const {
    int number = 0;
    if (!ParseWhole(Text(key), number, 10)) Refuse(key + " is not a whole number");
    if (number < min || number > max) Refuse(key + " is out of range");
    return number;
}

}  // namespace vosk::server

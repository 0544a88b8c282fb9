/*
 * Turns UTF-8 bytes into code points and back. Decoding takes letters off the front of a view
 * until it is empty, and each step uses up at least one byte, so it ends on malformed input too.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace vosk::engine {
namespace {

constexpr int TrailBits = 6;
constexpr unsigned TrailPayload = 0x3F;
constexpr unsigned TrailMark = 0x80;
constexpr int LongestSequence = 4;

int EncodedLength(char32_t letter) {
    return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
}

bool IsScalar(char32_t letter) {
    return letter <= 0x10FFFF && (letter < 0xD800 || letter > 0xDFFF);
}

}  // namespace

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > LongestSequence) return ReplacementLetter;

    char32_t letter = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text` for the next call: E2 41 gives a
        // replacement, then `A`.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return ReplacementLetter;
        letter = letter << TrailBits | (text.front() & TrailPayload);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 gives 0 from two bytes, which needs one.
    return IsScalar(letter) && EncodedLength(letter) == length ? letter : ReplacementLetter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += TakeLetter(text);
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const int length = EncodedLength(letter);
        // For length 3 this is 0x1FE0; the cast to `char` keeps the low byte, 0xE0 with the
        // letter's top bits.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
        text += static_cast<char>(leadMark | letter >> (TrailBits * (length - 1)));
        for (int i = length - 2; i >= 0; --i) {
            text += static_cast<char>(TrailMark | (letter >> (TrailBits * i) & TrailPayload));
        }
    }
    return text;
}

}  // namespace vosk::engine

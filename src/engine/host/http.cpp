/*
 * Recognises web addresses and escapes text for them, one byte at a time.
 */
#include "engine/host/http.h"

#include <algorithm>

namespace vosk::engine {
namespace {

// By hand, because the answers of <cctype> depend on the locale.
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsUnreserved(char c) {
    return std::string_view("abcdefghijklmnopqrstuvwxyz0123456789-._~").find(ToLower(c)) != std::string_view::npos;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    const auto beginsWith = [url](std::string_view scheme) {
        // A `url` shorter than the scheme differs in length and fails. Only `url` is lowered, so
        // schemes must be given in lower case.
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, ToLower);
    };
    return beginsWith("http://") || beginsWith("https://");
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Where `char` is signed, a byte above 127 would give negative indexes. As unsigned, 233
        // gives 14 and 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace vosk::engine

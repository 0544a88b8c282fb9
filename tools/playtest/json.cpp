/*
 * Parses with exceptions off, so that malformed text becomes a command failure that quotes at most
 * its first 80 bytes, and prints JSON compactly.
 */
#include "playtest/json.h"

#include <nlohmann/json.hpp>

#include "playtest/failure.h"

namespace vosk::playtest {

Json ParseJson(std::string_view text) {
    constexpr std::size_t QuotedLength = 80;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) Fail("not JSON: {}", text.substr(0, QuotedLength));
    return value;
}

std::string ToLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vosk::playtest

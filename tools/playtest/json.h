#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vosk::playtest {

using Json = nlohmann::ordered_json;

/// Fails the command when `text` is malformed.
Json ParseJson(std::string_view text);
/// On one line, with bad UTF-8 replaced.
std::string ToLine(const Json& value);

}  // namespace vosk::playtest

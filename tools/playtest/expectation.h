#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vosk::playtest {

class Arguments;
class Rig;

/// Gives nothing while it holds, or else what is the case instead.
using Expectation = std::function<std::optional<std::string>()>;

/// Nothing while every visible text fits its box, or else the texts that leave theirs.
std::optional<std::string> TextsOverflowing();

/// Reads one of the `expect...` commands. Fails when it is malformed; gives nothing when `command` is not one of them.
Expectation ReadExpectation(Rig& rig, std::string_view command, Arguments& arguments);

}  // namespace vosk::playtest

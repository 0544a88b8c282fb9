#pragma once

#include <string_view>

#include "playtest/json.h"

namespace vosk::playtest {

class Arguments;
class Rig;

/// Carries out a command that acts on the rig or the game, adding its results to `reply`. A failure is thrown.
void RunCommand(Rig& rig, std::string_view command, Arguments& arguments, Json& reply);

}  // namespace vosk::playtest

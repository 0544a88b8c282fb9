#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace vosk {

/// Adds `--size WIDTHxHEIGHT`.
void AddSizeOption(CLI::App& options, std::optional<engine::Vec2>& size);

/// Reads the arguments into `options` and runs `program`, giving its exit status. A bad argument or an exception
/// becomes one line on standard error and a status that is not 0.
int RunProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program);

}  // namespace vosk

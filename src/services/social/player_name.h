#pragma once

#include <string>

#include "shell/prelude.h"

namespace vosk {

/// Writes a name from outside on one line of `label`, ending it with dots where it would not fit even shrunk. The
/// label's width must be known.
void SetPlayerName(Text& label, std::string name);

}  // namespace vosk

#pragma once

#include "shell/ui/kit.h"

namespace vosk::ui {

/// A `ValueGroupController` over a column: the value, in the current cash, and its gain in green below it.
View ValuePair(float size = Normal);

}  // namespace vosk::ui

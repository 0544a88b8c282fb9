#pragma once

#include "shell/prelude.h"

namespace vosk {

/// Marks the part of a dialog that the opening animation scales.
class ContentDialog : public Component {};

}  // namespace vosk

#pragma once

#include "shell/prelude.h"

namespace vosk {

/// The remote settings, with their defaults.
class RemoteSettingsHandler : public Component {
public:
};

}  // namespace vosk

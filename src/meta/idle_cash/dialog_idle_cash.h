#pragma once

#include <cstdint>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// What a mine earned while the player was away. Closing it pays the cash and the bonus to the current continent.
class DialogIdleCash : public BaseDialog {
public:
    /// `seconds` away, at most thirty days; `cashBonus` is what the boosts added.
    void OnShow(std::int64_t seconds, double cash, double cashBonus);
};

}  // namespace vosk

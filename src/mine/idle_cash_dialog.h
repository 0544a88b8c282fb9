#pragma once

#include <cstdint>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// The dialog of what the mine earned while the player was away, as the mine shows it; the dialog itself is built
/// with the progression above the mine.
class IdleCashDialog : public BaseDialog {
public:
    using BaseDialog::OnShow;
    /// Shows an absence of `seconds` that earned `cash`, and `cashBonus` more from the boosts.
    virtual void OnShow(std::int64_t seconds, double cash, double cashBonus) = 0;
};

}  // namespace vosk

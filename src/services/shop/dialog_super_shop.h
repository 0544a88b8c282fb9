#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

/// The sections of the super shop that a caller may ask it to open at. The numbers are the shop's own.
enum class ScrollViewPosition { DEFAULT, SPECIAL_OFFER, SUPER_CASH, BOOSTS, GOLD, CHESTS, SKILLS };

/// The shop of super cash and offers.
class DialogSuperShop : public BaseDialog {
public:
    Node* TestStoreRow = nullptr;
    /// Where the next showing opens; it stays until it is set again.
    ScrollViewPosition currentScrollViewPosition = ScrollViewPosition::DEFAULT;

    void SetCurrentScrollViewPosition(ScrollViewPosition scrollTarget) { currentScrollViewPosition = scrollTarget; }
};

}  // namespace vosk

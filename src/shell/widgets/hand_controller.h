#pragma once

#include "shell/prelude.h"

namespace vosk {

/// The tutorial's pointing hand.
class HandController : public Component {
public:
    void ShowHand() { GetNode().SetActive(true); }
    void HideHand() { GetNode().SetActive(false); }
};

}  // namespace vosk

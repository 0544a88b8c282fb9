#pragma once

#include "shell/prelude.h"

namespace vosk {

class CoinController;

/// A value and its bonus in a dialog's row; the row writes both.
class ValueGroupController : public Component {
public:
    CoinController* ValueWhite = nullptr;
    Text* ValueGreen = nullptr;
};

}  // namespace vosk

#pragma once

#include "shell/prelude.h"

namespace vosk {

/// A development aid on a hidden node of "Init": the smoothed frame time, at the screen's lower left.
class FPSDisplay : public Component {
public:
    static void BuildView(Node& root);

private:
    void Update() override;

    Text* label_ = nullptr;
    float frameSeconds_ = 0;
};

}  // namespace vosk

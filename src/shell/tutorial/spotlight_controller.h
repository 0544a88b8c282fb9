#pragma once

#include "shell/prelude.h"

namespace vosk {

/// Darkens the screen around one spot, and lets taps through only there.
class SpotlightController : public Component {
public:
    Image* ImageCenter = nullptr;
    Image* ImageLeft = nullptr;
    Image* ImageRight = nullptr;
    Image* ImageTop = nullptr;
    Image* ImageBottom = nullptr;
    bool isShowing = false;

    static void BuildView(Node& root);

    void Show(Vec2 screenPosition);
    void Hide();

private:
    void SetShowing(bool showing);
};

}  // namespace vosk

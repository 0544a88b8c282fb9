#pragma once

#include <string>

#include "shell/prelude.h"

namespace vosk {

/// The one short notice on the screen. It unfolds, stays and folds away; a new one replaces it at once.
class ToastController : public Component {
public:
    Text* ToastText = nullptr;

    static void BuildView(Node& root);

    void StartToast(std::string text);
    /// For a text from outside, whose tags are shown as they are.
    void StartPlainToast(std::string text);

private:
    void Show(std::string text, bool rich);
    Routine Unfold();

    Tween TweenerToast;
};

}  // namespace vosk

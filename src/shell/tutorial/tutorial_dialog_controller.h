#pragma once

#include <string>
#include <vector>

#include "shell/base_controller.h"

namespace vosk {

/// A vosk who types out a list of texts. A tap completes the text, or moves on to the next.
class TutorialDialogController : public BaseController {
public:
    Button* Background = nullptr;
    Image* Character = nullptr;
    SkeletonAnimation* SkeletonGraphic = nullptr;
    Image* DialogBox = nullptr;
    Text* DialogContent = nullptr;

    static void BuildView(Node& root);

    /// `onComplete` runs after the last text, and is expected to call `Hide`.
    void Show(std::vector<std::string> texts, Callback onComplete);
    void Hide();
    void OnClickBackground();

protected:
    void Start() override;

private:
    /// Gives the text's tween.
    Tween FadeAll(float alpha);
    Routine TypeNextText();
    void ShowWholeText();

    bool IsShow = false;
    bool inAnimation = false;
    std::size_t currentTutorialText = 0;  ///< The next to be typed.
    std::vector<std::string> TutorialTextList;
    Callback OnAnimationComplete;
};

}  // namespace vosk

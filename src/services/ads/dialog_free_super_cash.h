#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Gives super cash for a video, and then waits four hours before it offers more.
class DialogFreeSuperCash : public BaseDialog {
public:
    UIButtonController* ButtonWatchAd = nullptr;
    Image* ImageFillBar = nullptr;  ///< Fills up during the wait.
    Text* TextRemainTime = nullptr;
    Text* TextContent = nullptr;

    static void BuildView(Node& root);

    void OnShow() override;

protected:
    void Start() override;

private:
    void Update() override;
    /// The face when the offer stands.
    void Init();
    void OnClickWatchAd();
};

}  // namespace vosk

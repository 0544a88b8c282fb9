#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Sells time on the current mine's x2 income boost for a video, and shows how much is left.
class Dialogx2AdBoost : public BaseDialog {
public:
    UIButtonController* ButtonWatchAd = nullptr;
    Image* ImageFillBar = nullptr;       ///< The time left, as a share of the longest boost.
    Image* ImageFillBarAlpha = nullptr;  ///< What one more video would give.
    Text* TextRemainTime = nullptr;
    Text* MineTypeIcon = nullptr;
    Text* TextContent = nullptr;

    static void BuildView(Node& root);

    void OnShow() override;

protected:
    void Start() override;

private:
    void Update() override;
    /// The face without a running boost.
    void Init();
    void OnClickWatchAd();
    static Ticks MineBoostx2EndTime();
};

}  // namespace vosk

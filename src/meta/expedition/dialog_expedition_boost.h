#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;

/// Takes time off the expedition under way: a little at once, more after a video. Both wait four hours after the
/// last boost, or after the start.
class DialogExpeditionBoost : public BaseDialog {
public:
    Text* TextContent = nullptr;
    UIButtonController* ButtonCollect = nullptr;
    UIButtonController* ButtonCollect2 = nullptr;  ///< Ad-gated.
    Text* NextBoostTimeText = nullptr;             ///< Its parent is shown while the boost waits.

    static void BuildView(Node& root);

    void CheckBoostAvailable();

protected:
    void Start() override;

private:
    void Update() override;
    void Boost(Ticks ticks, const char* boostType);
};

}  // namespace vosk

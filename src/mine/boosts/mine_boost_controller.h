#pragma once

#include <optional>
#include <string>

#include "mine/base_mine_controller.h"

namespace vosk {

/// The boost panels of the HUD's top bar, and the text of its boost button.
class MineBoostController : public BaseMineController {
public:
    Node* PanelX2Cash = nullptr;
    Node* PanelX2IdleCash = nullptr;
    Text* IdleMultipleText = nullptr;
    Text* CashMultipleText = nullptr;
    Text* IdleDurationText = nullptr;
    Text* CashDurationText = nullptr;

    void OnClickTopMenu();

protected:
    void Start() override;

private:
    void Update() override;

    // The factor that the panels show, and its text: it changes only with a boost, and formatting it is dear.
    std::optional<double> shownFactor_;
    std::string factorText_;
};

}  // namespace vosk

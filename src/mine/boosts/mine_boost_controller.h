#pragma once

#include <cstdint>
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
    /// `seconds` of an advert's boost, or none.
    void ShowButtonTime(std::int64_t seconds);

    // The factor that the panels show, and its text: it changes only with a boost, and formatting it is dear.
    std::optional<double> shownFactor_;
    std::string factorText_;
    // Likewise the whole seconds that the panels and the button show: they change once a second.
    std::optional<std::int64_t> shownLeft_;
    std::string durationText_;
    std::optional<std::int64_t> buttonSeconds_;
};

}  // namespace vosk

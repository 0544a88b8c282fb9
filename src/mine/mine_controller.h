#pragma once

#include <optional>

#include "shell/base_controller.h"

namespace vosk {

/// The root of the scene "Mine".
class MineController : public BaseController {
public:
    Camera* MainCamera = nullptr;
    Node* FacebookFriends = nullptr;

    /// The bought shafts that the column shows.
    int NumberActiveCorridor() const;
    /// The cash price of the unopened barrier, or else of the next shaft. None while the barrier's wait has begun, or
    /// while the column is empty or full.
    std::optional<double> NextShaftPrice() const;

    void UpdateIdleCash();
    bool CheckIdleTime() const;
    void ShowIdleCashGain();
    void ShowRatePopup();
    void ShowDailyGiftPopup();
    void CheckDailyCashPurchased();
    void OnClickSuperShop();
    void AddItemFromName(const std::string& name);
    void AddSkillPointFromName(const std::string& text);
};

}  // namespace vosk

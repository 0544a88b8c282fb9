#pragma once

#include "data/enums.h"
#include "shell/base_controller.h"

namespace vosk {

class CoinController;

/// One day of the daily rewards' cycle.
class DialogDailyRewardItem : public BaseController {
public:
    Image* Background = nullptr;
    Image* BackgroundBlur = nullptr;  ///< Dims a day already taken.
    CoinController* RewardCoin = nullptr;
    Text* TextCurrentDay = nullptr;
    Image* IconReward = nullptr;
    Image* IconComplete = nullptr;
    bool IsBigReward = false;  ///< Every seventh day.

    /// The size of a day's frame in the dialog's grid.
    static constexpr Vec2 Cell{112, 172};

    static void BuildView(Node& root);

    void SetTypeBoostMultiple(ItemBoostMultiple multiple, ItemBoostDuration duration);
    void SetComplete(bool complete);
    /// Whether this day is the one due.
    void SetActiveDay(bool active);
};

}  // namespace vosk

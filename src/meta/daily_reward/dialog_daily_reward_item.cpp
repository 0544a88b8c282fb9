/*
 * Sets the pictures and the label of one day's slot from what the dialog tells it, keeping no
 * state here beyond the widgets.
 */
#include "meta/daily_reward/dialog_daily_reward_item.h"

#include "data/data_utils.h"
#include "engine/ui/image.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"

namespace vosk {

void DialogDailyRewardItem::SetTypeBoostMultiple(ItemBoostMultiple multiple, ItemBoostDuration duration) {
    // Fitted into the day's square, like the other rewards.
    IconReward->SetSprite(DataUtils::GetItemBoostImage(multiple, duration));
    RewardCoin->SetCoinType(CoinType::Multi);
    // The label is the enumerator's own index, so an index of 5 reads "5x".
    RewardCoin->SetText(std::to_string(Index(multiple)) + "x");
}

void DialogDailyRewardItem::SetComplete(bool complete) {
    IconComplete->GetNode().SetActive(complete);
    BackgroundBlur->GetNode().SetActive(complete);
}

void DialogDailyRewardItem::SetActiveDay(bool active) {
    namespace IMAGE = DATA_RESOURCES::IMAGE;
    // Two choices, big or plain and due or not, give four frames. IsBigReward has to be set before
    // this call, as a later change does not redraw the frame.
    const char* frame =
        IsBigReward
            ? (active ? IMAGE::DIALOG_DAILY_REWARD_FRAME_WEEKEND_ACTIVE : IMAGE::DIALOG_DAILY_REWARD_FRAME_WEEKEND)
            : (active ? IMAGE::DIALOG_DAILY_REWARD_FRAME_ACTIVE : IMAGE::DIALOG_DAILY_REWARD_FRAME);
    Background->SetSprite(LoadSprite(frame));
}

}  // namespace vosk

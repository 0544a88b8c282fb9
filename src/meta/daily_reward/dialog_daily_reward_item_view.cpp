#include "meta/daily_reward/dialog_daily_reward_item.h"
#include "shell/ui/kit.h"

namespace vosk {

void DialogDailyRewardItem::BuildView(Node& root) {
    using namespace ui;
    auto& slot = root.Add<DialogDailyRewardItem>();
    // The frame's coloured band at its top carries the day.
    constexpr float Band = 52;
    Box({
            View().Add<Image>().Stretch().As(FIELD(slot.Background)),
            Outlined({}, Smallest).Width(104).At(Top, {0, -10}).As(FIELD(slot.TextCurrentDay)),
            Icon("Images/UI/Reward/Daily Reward06", 72).Over(Center, {0, -8}).As(FIELD(slot.IconReward)),
            Coin(CoinType::SuperCash, Smallest).Width(108).At(Bottom, {0, 8}).As(FIELD(slot.RewardCoin)),
            View()
                .Backed("tint")
                .Tint(Ink.WithAlpha(0.5F))
                .Stretch({6, 6, 6, Band})
                .Hidden()
                .As(FIELD(slot.BackgroundBlur)),
            Icon("check", 80).Over(Center, {0, -12}).Hidden().As(FIELD(slot.IconComplete)),
        })
        .Size(112, 148)
        .Onto(root);
}

}  // namespace vosk

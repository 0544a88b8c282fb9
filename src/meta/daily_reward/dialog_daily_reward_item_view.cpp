#include "meta/daily_reward/dialog_daily_reward_item.h"
#include "shell/ui/kit.h"

namespace vosk {

void DialogDailyRewardItem::BuildView(Node& root) {
    using namespace ui;
    auto& slot = root.Add<DialogDailyRewardItem>();
    // The frame's coloured band at its top carries the day; the picture stands between it and the amount, whose row
    // clears the label that some pictures carry at their foot ("x10").
    constexpr float Band = 52;
    Box({
            View().Add<Image>().Stretch().As(FIELD(slot.Background)),
            Outlined({}, Smallest).Width(104).At(Top, {0, -10}).As(FIELD(slot.TextCurrentDay)),
            Icon("Images/UI/Reward/Daily Reward06", 72).Over(Center, {0, -4}).As(FIELD(slot.IconReward)),
            Coin(CoinType::SuperCash, Smallest).Width(108).At(Bottom, {0, 8}).As(FIELD(slot.RewardCoin)),
            View()
                .Backed("tint")
                .Tint(Ink.WithAlpha(0.5F))
                .Stretch({6, 6, 6, Band})
                .Hidden()
                .As(FIELD(slot.BackgroundBlur)),
            Icon("check", 80).Over(Center, {0, -6}).Hidden().As(FIELD(slot.IconComplete)),
        })
        .Size(DialogDailyRewardItem::Cell.x, DialogDailyRewardItem::Cell.y)
        .Onto(root);
}

}  // namespace vosk

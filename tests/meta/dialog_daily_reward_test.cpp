#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/ui/image.h"
#include "meta/daily_reward/dialog_daily_reward.h"
#include "meta/daily_reward/dialog_daily_reward_item.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

class DailyReward : public GameTest {
protected:
    // The default clock is noon, and today's reward has been taken.
    void SetUp() override { Play("include _middle.play\n start\n wait 1"); }

    static DialogDailyReward& Dialog() { return Dialogs().DialogDailyReward(); }

    void Look(const std::string& name) {
        Play("wait 1\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS"))
            Play(fmt::format("shot {}/daily_reward_{}.png", folder, name));
    }
};

TEST_F(DailyReward, TheNextDayIsDueAfterMidnightAndTheCycleWrapsRound) {
    Save().Inventory.Clear();
    Dialog().OnShow();
    Play("wait 0.5");
    EXPECT_FALSE(Dialog().ButtonCollect->IsInteractable());
    EXPECT_TRUE(Dialog().DailyRewardItems[0]->IconComplete->GetNode().IsActiveSelf());
    EXPECT_FALSE(Dialog().DailyRewardItems[1]->IconComplete->GetNode().IsActiveSelf());

    // 23:59, and then 00:01.
    Play("clock 43140\n wait 0.1");
    EXPECT_FALSE(Dialog().ButtonCollect->IsInteractable());
    // Whatever else the new day brings is put aside first.
    Play("clock 120\n wait 0.1\n tap-if ReceiveEffect/bkgImage\n wait 0.5\n tap-if ReceiveEffect/bkgImage\n wait 0.5");
    Play("tap ButtonCollect\n wait 0.5");
    const ItemsEntity::Param& second = Data().DailyRewardList.At(1);
    EXPECT_EQ(Save().DailyRewardCycleCount, 2);
    EXPECT_EQ(DateOf(Save().DailyRewardLastTime), DateOf(Now()));
    ASSERT_EQ(second.ItemType, ItemType::IncomeFactor);
    EXPECT_EQ(Save().Inventory.Get(second.ItemID), 1);
    Play("expect-event analytics daily_reward_receive");
    EXPECT_FALSE(Dialog().isShowing());

    Dialog().OnShow();
    Play("wait 0.5");
    EXPECT_FALSE(Dialog().ButtonCollect->IsInteractable()) << "once a day";

    // The last day of the cycle leads back to the first, and the marks go.
    const int last = Data().DailyRewardList.Count() - 1;
    Save().DailyRewardCycleCount = last;
    Play("wait 3\n clock 86400\n wait 0.1\n tap ButtonCollect\n wait 3");
    EXPECT_EQ(Save().DailyRewardCycleCount, 0);
    Dialog().OnShow();
    Play("wait 0.5");
    for (const auto* day : Dialog().DailyRewardItems) EXPECT_FALSE(day->IconComplete->GetNode().IsActiveSelf());

    // A clock set back to another day makes nothing due again.
    Play("clock -172800\n wait 0.1");
    EXPECT_FALSE(Dialog().ButtonCollect->IsInteractable());
}

TEST_F(DailyReward, Gallery) {
    Save().DailyRewardCycleCount = 9;
    Save().DailyRewardLastTime = 0;
    Dialog().OnShow();
    Look("due");
    Play("tap ButtonCollect");
    Look("collected");
}

}  // namespace
}  // namespace vosk

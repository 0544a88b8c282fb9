// Rewarded videos on the three networks' stand-ins, the ad-gated button, and the two dialogs that sell a video.

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/ui/image.h"
#include "mine/boosts/boost_controller.h"
#include "mine_dialogs/boosts/dialog_x2_ad_boost.h"
#include "services/ads/ad_button_controller.h"
#include "services/ads/ads_manager.h"
#include "services/ads/dialog_free_super_cash.h"
#include "services/remote/remote_settings.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Weights that send every video to one network first.
std::string Weights(int admob, int audience, int vidlark) {
    // Doubled braces are how fmt writes a single one; the three numbers fill the plain pairs.
    return fmt::format(R"(config {{"remoteSettings":{{"values":{{"admob_rewarded_ratio":{},"fan_rewarded_ratio":{},)"
                       R"("vidlark_ads_ratio":{}}}}}}})",
                       admob, audience, vidlark);
}

class Videos : public GameTest {
protected:
    /// Starts with every network's first video loaded.
    void Start(const std::string& setUp = {}) {
        // The extra setup runs before the start, so that its configuration is in force when the
        // networks load their first videos.
        Play("include _early.play\n" + setUp + "\n start\n wait 6.5\n events");
    }

    void Look(const std::string& name) {
        Play("wait 0.5\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/ads_{}.png", folder, name));
    }

    // Zero until a boost has been earned in the current mine.
    static Ticks BoostEnd() { return Data().CurrentMineSavegame().MineBoostx2EndTime; }
};

struct Network {
    const char* key;
    int admob, audience, vidlark;

    // GoogleTest finds this function by its argument and prints the key for a failing case instead
    // of the raw bytes of the struct.
    friend void PrintTo(const Network& network, std::ostream* out) { *out << network.key; }
};

class EachNetwork : public Videos, public testing::WithParamInterface<Network> {};

TEST_P(EachNetwork, PaysOnlyForAVideoWatchedToTheEnd) {
    const Network network = GetParam();
    Start(Weights(network.admob, network.audience, network.vidlark));
    Dialogs().Dialogx2AdBoost().OnShow();

    // Closing the sheet as soon as it opens must leave the boost unset and report closedEarly,
    // with no watch_ad event.
    Play("wait 0.5\n tap ButtonWatchAd\n expect VideoSheet\n tap VideoSheet/ButtonClose\n wait 1");
    EXPECT_EQ(BoostEnd(), 0);
    std::string events = Play("events");
    EXPECT_THAT(events, HasSubstr(fmt::format(R"("network":"{}","action":"closedEarly")", network.key)));
    EXPECT_THAT(events, Not(HasSubstr("watch_ad")));

    // The next video may still be loading, so the script waits up to 3 seconds for the button to
    // offer it. Waiting 5.2 seconds then lets the video run to its end, where the sheet offers
    // Collect.
    Play("until 3 expect ButtonWatchAd/\"Watch\"\n tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/\"Collect\"\n wait 1");
    // The boost lasts 4 * 3600 = 14,400 seconds. At least the one second waited after collecting
    // has passed, hence at most 14,399, and the lower bound allows for a little more delay.
    const Ticks left = BoostEnd() - Now();
    EXPECT_GT(left, 14397 * TicksPerSecond);
    EXPECT_LE(left, 14399 * TicksPerSecond);
    events = Play("events");
    EXPECT_THAT(events, HasSubstr(fmt::format(R"("network":"{}","action":"finished")", network.key)));
    EXPECT_THAT(events, HasSubstr(R"("name":"watch_ad","params":{"type":"boost_x2_mine"})"));
}

// The lambda names each case after its network, so a failure or a test filter shows admob instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Videos, EachNetwork,
                         testing::Values(Network{"admob", 100, 0, 0}, Network{"audience", 0, 100, 0},
                                         Network{"vidlark", 0, 0, 100}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(Videos, AButtonAllowsItsVideosAndThenCoolsDown) {
    Start();
    Dialogs().Dialogx2AdBoost().OnShow();
    auto& button = At<AdButtonController>("ButtonWatchAd");
    // With a limit of 2, the second video starts the cooldown of one hour. The count is back at 0
    // by then, ready for the next round, and the callback has run once for each video.
    button.MaxAdAvailable = 2;
    button.AdCooldownTime = 3600;
    int changes = 0;
    button.OnAdChange = [&changes] { ++changes; };

    for (int video = 0; video < 2; ++video) {
        Play("wait 1\n tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 0.5");
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(button.CurrentAdCount, 0);
    // Half a second of the hour has gone by, which leaves 59 minutes and 59 whole seconds.
    EXPECT_EQ(TextAt("ButtonWatchAd"), "Next video:\n59m 59s ");
    EXPECT_FALSE(button.UiButtonController->IsEnabled());

    // Jumping a full hour passes the end of the cooldown; the button notices this on its next
    // update and calls back a third time.
    Play("clock 3600\n wait 0.1");
    EXPECT_EQ(changes, 3) << "the end of the cooldown";
    EXPECT_EQ(button.CurrentAdEndTime, 0);
    EXPECT_EQ(TextAt("ButtonWatchAd"), "Watch");

    // Without a limit there is never a cooldown, though each video sets its end.
    button.MaxAdAvailable = 0;
    for (int video = 0; video < 3; ++video) {
        Play("wait 1\n tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 0.5");
        EXPECT_NE(button.CurrentAdEndTime, 0);
        EXPECT_EQ(TextAt("ButtonWatchAd"), "Watch");
    }
}

TEST_F(Videos, WithoutAnyVideoTheButtonWaitsAndATapShowsNothing) {
    Start(R"(config {"ads":{"admob":{"fail":true},"audience":{"fail":true},"vidlark":{"fail":true}}})");
    Dialogs().Dialogx2AdBoost().OnShow();
    Play("wait 0.5");
    EXPECT_FALSE(Game().AdsManager->IsReady());
    EXPECT_EQ(TextAt("ButtonWatchAd"), DATA_TEXT::NO_VIDEO_AVAIABLE);
    const Node& dialog = Dialogs().Dialogx2AdBoost().GetNode();
    EXPECT_TRUE(dialog.Find("PlayIconNoVideoAvailable")->IsActiveSelf());
    EXPECT_FALSE(dialog.Find("PlayIcon")->IsActiveSelf());

    // The manager is also called directly, past the waiting button. The callback must not run,
    // since without a video there is nothing to reward.
    Game().AdsManager->ShowAds([] { FAIL() << "no video was shown"; });
    Play("wait 1\n expect-no VideoSheet");
}

TEST_F(Videos, WeightsThatLeaveNoRoomTryVidlarkFirst) {
    Start(Weights(0, 0, 0));
    Dialogs().Dialogx2AdBoost().OnShow();
    Play("wait 0.5\n tap ButtonWatchAd\n expect VideoSheet");
    EXPECT_THAT(Play("events"), HasSubstr(R"("network":"vidlark","action":"show")"));
}

TEST_F(Videos, AFailingRewardLeavesTheGameRunningAndTheNextVideoPays) {
    Start();
    Dialogs().Dialogx2AdBoost().OnShow();
    auto& button = At<UIButtonController>("ButtonWatchAd");
    // This replaces the dialog's own reward, so the exception is thrown just where a video pays
    // out.
    button.OnClickCallback = [] { throw std::runtime_error("the reward broke"); };
    Play("wait 0.5\n tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 1");

    int paid = 0;
    button.OnClickCallback = [&paid] { ++paid; };
    Play("wait 1\n tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 1");
    // Exactly one payment shows that the exception left no video marked as still showing and no
    // old callback waiting to run.
    EXPECT_EQ(paid, 1);
}

TEST_F(Videos, TheNetworksAreSetUpOnceAndAgainAfterAReset) {
    Start();
    // Kept only to compare addresses: the same object after the update means that the network was
    // not set up anew.
    const auto* video = Game().AdsManager->fanRewardedVideoAd.get();
    Use<RemoteSettings>().Updated.Invoke();
    Play("wait 6");
    EXPECT_EQ(Game().AdsManager->fanRewardedVideoAd.get(), video) << "a remote update sets nothing up";

    Game().DeleteDataAndReset();
    // The reset starts the game again, so the networks get time to load their first videos as they
    // do in Start.
    Play("wait 7");
    EXPECT_TRUE(Game().AdsManager->IsReady());
    EXPECT_TRUE(Game().AdsManager->admobRewardedVideoLoaded);
}

TEST_F(Videos, FreeSuperCashWaitsFourHoursAfterAVideo) {
    Start();
    Dialogs().DialogFreeSuperCash().OnShow();
    const double superCash = Save().SuperCash;
    Play("wait 0.5\n tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 1");
    EXPECT_EQ(Save().SuperCash, superCash + 30);
    // The wait of 4 * 3600 seconds began when the video was closed, and the tolerance of 2 covers
    // the second that has passed since.
    EXPECT_NEAR(SecondsOf(Save().FreeCashWatchAdEndTime - Now()), 4 * 3600, 2);

    // Two of the four hours fill the bar to 7200 / 14,400 = 0.5, and the button stays locked until
    // the other two have passed.
    Play("clock 7200\n wait 0.1");
    EXPECT_NEAR(Dialogs().DialogFreeSuperCash().ImageFillBar->FillAmount(), 0.5, 0.01);
    EXPECT_EQ(TextAt("ButtonWatchAd"), DATA_TEXT::NO_VIDEO_AVAIABLE);
    EXPECT_FALSE(At<UIButtonController>("ButtonWatchAd").IsInteractable());

    Play("clock 7200\n wait 0.1");
    EXPECT_TRUE(At<UIButtonController>("ButtonWatchAd").IsInteractable());
    EXPECT_EQ(TextAt("ButtonWatchAd"), "Watch");
}

TEST_F(Videos, TheAdBoostStopsAtItsLongestButAVideoStillCounts) {
    Start();
    Dialogs().Dialogx2AdBoost().OnShow();
    // The longest boost is one second short of 32 hours. Writing it into the savegame spares the
    // test from watching a long row of videos.
    const Ticks cap = Now() + 115199 * TicksPerSecond;
    Data().CurrentMineSavegame().MineBoostx2EndTime = cap;
    const std::string events =
        Play("wait 0.5\n tap ButtonWatchAd\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 1\n events");
    EXPECT_THAT(events, HasSubstr("boost_x2_mine"));
    // Another four hours on top would go far past the limit, so the new end has to be trimmed to
    // 115,199 seconds from now, yet not below the end already earned.
    EXPECT_LE(Data().CurrentMineSavegame().MineBoostx2EndTime - Now(), 115199 * TicksPerSecond);
    EXPECT_GE(Data().CurrentMineSavegame().MineBoostx2EndTime, cap) << "it never shrinks";
}

}  // namespace
}  // namespace vosk

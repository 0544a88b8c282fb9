/*
 * Drives the settings page and its statistics in a running game. Play sends script commands such
 * as taps and waits, then the tests read the outcome from the settings data, the save, the
 * preferences or the reported events. The Settings fixture opens the page before each of its
 * tests, while the Statistics tests start the game themselves and check the figures of a single
 * mine before the totals on the dialog.
 */
#include <gmock/gmock.h>

#include "data/constants/player_pef.h"
#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "mine/mine_controller.h"
#include "mine_dialogs/settings/dialog_setting.h"
#include "mine_dialogs/settings/dialog_setting_statistic.h"
#include "services/remote/remote_settings_handler.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class Settings : public GameTest {
protected:
    // The dialog is opened by a direct call, so the wait gives it time to appear before a test
    // taps on it.
    void SetUp() override {
        Play("include _early.play\n start\n wait 3");
        Dialogs().DialogSetting().OnShow();
        Play("wait 0.5");
    }
};

TEST_F(Settings, SwitchesAreSavedAndOnlyTurningThemOffIsReported) {
    Play("events\n tap ItemSound/ButtonMain\n expect-event analytics turn_off_sound");
    EXPECT_FALSE(Data().SettingData.Sound());
    EXPECT_EQ(TextAt("ItemSound/ButtonMain"), "Off");
    // The first tap has already reported turn_off_sound, so a fresh `events` goes ahead of this
    // one, which turns the sound back on.
    Play("events\n tap ItemSound/ButtonMain\n expect-no-event analytics turn_off_sound");
    EXPECT_TRUE(Data().SettingData.Sound());

    Play("tap ItemMusic/ButtonMain\n expect-event analytics turn_off_music");
    EXPECT_FALSE(Data().SettingData.Music());
    // Reads the stored text as well, since the value in memory would change even if nothing were
    // saved.
    EXPECT_THAT(Prefs().GetString(PLAYER_PEF::SETTING_DATA), HasSubstr(R"("Music":false)"));
}

TEST_F(Settings, NotificationsOffCancelsWhatIsScheduled) {
    // Pausing and resuming leaves notifications in the save; without them the cancelling below
    // would have nothing to act on.
    Play("pause\n resume\n wait 0.5");
    ASSERT_FALSE(Save().LocalNotificationDictionary.IsEmpty());
    Play("events\n tap ItemNotification/ButtonMain\n expect-event notification cancelAll");
    EXPECT_FALSE(Data().SettingData.Notification());
    Play("events\n tap ItemNotification/ButtonMain\n wait 1\n expect-no-event notification show");
}

TEST_F(Settings, ThePageIsRewardedOnceASecondAfterTheFirstTaps) {
    const double superCash = Save().SuperCash;
    // Two taps within the second before the reward must still pay only once: nothing at first,
    // then 200 in all.
    Play("events\n tap ItemPage/ButtonMain\n tap ItemPage/ButtonMain\n expect-event url voskmines");
    EXPECT_EQ(Save().SuperCash, superCash);
    Play("wait 1.1\n expect \"Like Fanpage\"");
    EXPECT_EQ(Save().SuperCash, superCash + 200);
    EXPECT_TRUE(Data().SettingData.HasLikeFanpage());
    Play("wait 2\n tap ReceiveEffect/bkgImage\n until 3 expect-no ReceiveEffect");
    EXPECT_EQ(TextAt("ItemPage/ButtonMain"), "Open");
    // Waits past the reward's delay again, so a second payment would show in the balance.
    Play("tap ItemPage/ButtonMain\n wait 1.5");
    EXPECT_EQ(Save().SuperCash, superCash + 200);
}

TEST_F(Settings, OnlyAWebAddressOpensAsThePrivacyPolicy) {
    // The address comes from the remote settings, and the button judges it by its scheme at each
    // tap.
    auto& remote = *RemoteSettingsHandler::remoteSettingsHandler;
    for (const auto& [url, opened] : {std::pair{"https://voskmines.example.com/privacy", true},
                                      {"file:///etc/passwd", false},
                                      {"javascript:alert(1)", false}}) {
        remote.url_privacy_policy = url;
        Play("events\n tap ItemPrivacy/ButtonMain");
        if (opened) {
            Play(fmt::format("expect-event url {}", url));
        } else {
            Play("expect-no-event url");
        }
    }
}

TEST_F(Settings, TheStatisticsAlsoRevealTheSuperShop) {
    // Hidden first, so that only opening the statistics can account for the button being shown.
    Game().MineController->ButtonSuperShop->GetNode().SetActive(false);
    Play("tap ItemStat/ButtonMain\n wait 0.5\n expect DialogSettingStatistic");
    EXPECT_TRUE(Game().MineController->ButtonSuperShop->GetNode().IsActiveSelf());
}

class Statistics : public GameTest {};

TEST_F(Statistics, AMineCountsItsLevelsWorkersManagersAndShafts) {
    Play("start\n wait 1");
    MineSavegame fresh;
    const auto empty = DialogSettingStatistic::Count(fresh);
    EXPECT_EQ(empty.Levels, 0);
    // The elevator's worker counts even in a mine where nothing is built.
    EXPECT_EQ(empty.Workers, 1);
    EXPECT_EQ(empty.Managers, 0);
    EXPECT_EQ(empty.Shafts, 0);

    MineSavegame mine;
    mine.GroundLevel = 5;
    mine.ElevatorLevel = 40;
    // The shaft at level 0 is not bought and adds nothing. The list starts at 0 but the tables at
    // tier 1, so the 3 here is looked up under tier 2.
    mine.CorridorLevel = {10, 3, 0};
    mine.CorridorManagerDictionary.Set(0, std::make_shared<ManagerSavegame>());
    mine.GroundManagerDictionary.Set(0, std::make_shared<ManagerSavegame>());
    const auto figures = DialogSettingStatistic::Count(mine);
    EXPECT_EQ(figures.Levels, 5 + 40 + 10 + 3);
    EXPECT_EQ(figures.Workers, Data().WarehouseParams.At(5).NumberOfWorkers + 1 +
                                   Data().CorridorEntityParams.At(1).At(10).NumberOfWorkers +
                                   Data().CorridorEntityParams.At(2).At(3).NumberOfWorkers);
    EXPECT_EQ(figures.Managers, 2);
    EXPECT_EQ(figures.Shafts, 2);
}

TEST_F(Statistics, TheTotalsAddUpTheMinesShownAndLaterContinentsShowOnceOpened) {
    Play("include _middle.play\n start\n wait 1");
    auto& dialog = Dialogs().DialogSettingStatistic();
    dialog.OnShow();
    Play("wait 0.5");
    // The expected totals use the same Count as the dialog, so this checks the adding up and the
    // text, not the counting.
    DialogSettingStatistic::MineFigures total;
    for (const auto& mine : Save().Mines) {
        const auto figures = DialogSettingStatistic::Count(*mine);
        total.Levels += figures.Levels;
        total.Workers += figures.Workers;
        total.Managers += figures.Managers;
        total.Shafts += figures.Shafts;
    }
    EXPECT_EQ(dialog.GeneralText->GetText(),
              fmt::format("{}\n{}\n{}\n{}", total.Levels, total.Workers, total.Managers, total.Shafts));
    // The last mine's title is shown and the one after it hidden. This needs a save with fewer
    // mines than the dialog has titles.
    const int mines = static_cast<int>(Save().Mines.size());
    EXPECT_TRUE(dialog.MineTitleText[mines - 1]->GetNode().IsActiveSelf());
    EXPECT_FALSE(dialog.MineTitleText[mines]->GetNode().IsActiveSelf());
    EXPECT_EQ(dialog.SandCashTitle->GetNode().IsActiveSelf(), Save().CurrentContinentUnlocked > 0);
    EXPECT_EQ(dialog.SakuraCashTitle->GetNode().IsActiveSelf(), Save().CurrentContinentUnlocked > 1);
}

}  // namespace
}  // namespace vosk

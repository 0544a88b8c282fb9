/*
 * Drives the running game through play scripts and checks what it does around a session: saving,
 * notifications, idle cash, changes of mine, sound and music. The tests start from the early game
 * that `SetUp` plays, then change the live save directly and let `Play` move the clock or send the
 * game away. A change made through `Save()` reaches `Stored()` only once the game has written it.
 * `Play("events")` tells only what happened since the last such call, so a call beforehand clears
 * the list.
 */
#include <gmock/gmock.h>

#include "data/constants/player_pef.h"
#include "data/save/save_json.h"
#include "engine/core/preferences.h"
#include "engine/time/frame_time.h"
#include "mine/mine_controller.h"
#include "model/mine_model.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;
using testing::Not;

class Shell : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 3"); }

    static SavegameData Stored() { return SavegameFromJson(Prefs().GetString(PLAYER_PEF::SAVE_GAME_DATA)).value(); }
    static double SkillFactor(int mine) {
        return Game().MineModels.at(mine)->StatsIncreaseModel.MineSkillIncreaseFactor;
    }
};

TEST_F(Shell, SavesEveryTenSecondsAndOnAPauseInTheMine) {
    // The boot wrote the save with the game clock at zero; the autosave keeps within ten seconds of that, however late
    // in the boot it woke.
    Save().SuperCash = 41;
    // With the game clock at 3.5 this waits 6.5, which ends just ten seconds after the boot's
    // save.
    Play(fmt::format("wait {}", 10 - engine::Time().game));
    EXPECT_EQ(Stored().SuperCash, 41);

    Save().SuperCash = 42;
    Play("pause");
    EXPECT_EQ(Stored().SuperCash, 42);
    EXPECT_EQ(Stored().LastLoginTime, Now());
    EXPECT_TRUE(Stored().LocalNotificationDictionary.Contains(LocalNotificationType::DailyNotification));

    Play("resume");
    Game().GoToMine(0);
    Play("wait 0.2");
    // So soon after `GoToMine` a pause writes nothing, and 43 must not turn up in the store.
    Save().SuperCash = 43;
    Play("pause");
    EXPECT_NE(Stored().SuperCash, 43);
}

TEST_F(Shell, TheNextShaftIsAnnouncedOnlyBetweenAMinuteAndThirtyDaysAhead) {
    const double price = Game().MineController->NextShaftPrice().value();
    for (const auto& [seconds, announced] : {std::pair{59.0, false}, {61.0, true}, {2.59e6, true}, {2.6e6, false}}) {
        Save().Cash = 0;
        // With no cash in hand, the wait for the shaft is price / (price / seconds), which is
        // `seconds` itself. Thirty days are 2,592,000 seconds, so 2.59e6 lies just inside the
        // limit and 2.6e6 just outside.
        Data().CurrentMineSavegame().IdleCash = price / seconds;
        // An entry left from the round before would pass for a new one.
        Save().LocalNotificationDictionary.Clear();
        Play("pause\n resume");
        EXPECT_EQ(Stored().LocalNotificationDictionary.Contains(LocalNotificationType::EnoughOpenNewMineShaft),
                  announced)
            << seconds;
    }
}

TEST_F(Shell, AQuitCollectsTheOpenIdleCash) {
    const double due = Data().IdleCash() * 86400;
    ASSERT_GT(due, 0);
    // The day's cash is now on offer but not collected, and the quit has to pay it.
    Play("away 86400\n wait 0.1");
    const double before = Save().Cash;
    Play("restart clean");
    EXPECT_GE(Save().Cash, before + due);
}

TEST_F(Shell, AReturnClosesOpenDialogsOnlyAfterAMinute) {
    Dialogs().DialogConfirm().OnShow("Sure?", {});
    Play("away 20\n expect DialogConfirm\n away 90\n expect-no DialogConfirm\n expect DialogIdleCash");
}

TEST_F(Shell, AMineThatIsLeftOrPrestigedStopsAtOnce) {
    Game().PrestigeMine(0);
    // Read after the prestige, so that only earnings of the next 30 seconds could change it.
    const double cash = Save().Cash;
    Play("wait 30");
    EXPECT_EQ(Save().Cash, cash);
    EXPECT_EQ(Save().Mines[0]->PrestigeCount, 1);
    EXPECT_EQ(Save().Mines[0]->MineLastTimeVisit, 0);
    EXPECT_EQ(Save().Mines[0]->IdleCash, 0);

    Game().GoToMine(0);
    Play("wait 3");
    ASSERT_TRUE(Game().MineController.Runs());
    Game().CreateNewMine();
    Game().GoToMine(1);
    EXPECT_FALSE(Game().MineController.Runs());
}

TEST_F(Shell, ACloudSaveIsRepairedBeforeItReplacesTheGameAndAWipeStartsAfresh) {
    // These references turn false once their objects are gone, which shows below that the reset
    // built a new game and new dialogs.
    const Ref<GameController> first = Game();
    const Ref<DialogConfirm> dialog = Dialogs().DialogConfirm();
    SavegameData cloud = Stored();
    cloud.SuperCash = 777;
    cloud.CurrentMine = 9;
    Game().ApplySavegameAndReset(std::move(cloud));
    // No time has been played since the call, so the repaired mine number is written before the
    // new game starts.
    EXPECT_EQ(Stored().CurrentMine, 0);
    Play("wait 3");
    EXPECT_FALSE(first || dialog);
    EXPECT_EQ(Save().SuperCash, 777);
    EXPECT_TRUE(Game().MineController.Runs());

    Game().DeleteDataAndReset();
    Play("wait 3\n expect-state /SuperCash == 0\n expect \"Tap to skip\"");
}

TEST_F(Shell, SkillsMultiplyEachOtherAndWaitForTheirMine) {
    double everywhere = 1;
    double secondMine = 1;
    for (const auto& [id, skill] : Data().SkillDictionary) {
        const bool all = skill.EffectId == SkillType::AllMinesSkillNode;
        if (!all && !(skill.EffectId == SkillType::SingleMineSkillNode && skill.ParamY == 1)) continue;
        // The last `ParamX` is the percentage at the top level. Skills of 50 and 20 give 1.5 * 1.2
        // = 1.8, not 1.7.
        Save().SkillSaveGame.Set(id, skill.MaxLevel);
        (all ? everywhere : secondMine) *= 1 + skill.ParamX.back() / 100;
    }
    // Without a skill for the second mine the checks below would prove nothing about it.
    ASSERT_GT(secondMine, 1);
    const double idleBefore = Data().IdleCash();

    Game().CreateNewMine();
    EXPECT_DOUBLE_EQ(SkillFactor(0), everywhere);
    EXPECT_DOUBLE_EQ(SkillFactor(1), everywhere * secondMine);
    EXPECT_NEAR(Data().IdleCash() / idleBefore, everywhere, 1e-9);
}

TEST_F(Shell, AClickGivesWayToTheSoundOfWhatTheButtonDid) {
    const auto tapOk = [this](Callback action) {
        Dialogs().DialogConfirm().OnShow("Sure?", std::move(action));
        // The first `events` drops the sounds of opening the dialog, so the reply holds only the
        // tap and the half second after it.
        return Play("wait 1\n events\n tap ButtonOk\n wait 0.5\n events");
    };
    EXPECT_THAT(tapOk({}), HasSubstr("Effect/click"));
    EXPECT_THAT(tapOk([] { ShowToast("Done"); }), AllOf(HasSubstr("Effect/alert"), Not(HasSubstr("Effect/click"))));
    Data().SettingData.SetSound(false);
    EXPECT_THAT(tapOk([] { ShowToast("Done"); }), Not(HasSubstr("Effect/")));
}

TEST_F(Shell, EachEffectKeepsClicksAwayForItsOwnMoment) {
    namespace AUDIO = DATA_RESOURCES::AUDIO;
    Play("events");
    PlaySound(AUDIO::EFFECT_ALERT);
    Play("wait 0.05");
    // The click comes 0.1 seconds after the alert but only 0.05 after this sound, so this one must
    // be what silences it.
    PlaySound(AUDIO::EFFECT_TIENBAY);
    Play("wait 0.05");
    PlaySound(AUDIO::EFFECT_CLICK);  // after the first effect's moment, within the second's
    EXPECT_THAT(Play("wait 0.3\n events"), AllOf(HasSubstr("Effect/tienbay"), Not(HasSubstr("Effect/click"))));
    PlaySound(AUDIO::EFFECT_CLICK);
    EXPECT_THAT(Play("wait 0.3\n events"), HasSubstr("Effect/click"));
}

TEST_F(Shell, TheMusicWaitsForItsSwitch) {
    namespace AUDIO = DATA_RESOURCES::AUDIO;
    Data().SettingData.SetMusic(false);
    Play("events");
    // The track asked for while music is off is remembered, and starts when the switch goes on.
    Game().AudioController->PlayLoop(AUDIO::BACKGROUND_2);
    EXPECT_THAT(Play("wait 0.1\n events"), Not(HasSubstr("Music/background2")));
    Data().SettingData.SetMusic(true);
    EXPECT_THAT(Play("wait 0.1\n events"), HasSubstr("Music/background2"));
    // Switching on what is already on must not start the track again.
    Data().SettingData.SetMusic(true);
    EXPECT_THAT(Play("wait 0.1\n events"), Not(HasSubstr("Music/")));
}

}  // namespace
}  // namespace vosk

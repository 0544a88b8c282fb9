// What follows a shaft purchase, the greeting's rate prompt, daily reward and daily packs, the grants by text, and the
// actions of the HUD's buttons.

#include <charconv>

#include "data/constants/analytic_event.h"
#include "data/constants/iap_package_id.h"
#include "data/constants/scene.h"
#include "engine/core/preferences.h"
#include "engine/scene/scene_manager.h"
#include "mine/grant_text.h"
#include "mine/mine_controller.h"
#include "services/ads/ads_manager.h"
#include "services/remote/remote_settings_handler.h"
#include "services/shop/dialog_iap_content.h"
#include "shell/analytics.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/dialogs/super_shop.h"
#include "shell/game.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/widgets/button_menu_hightlight.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr double DailyPackSuperCash = 200;
constexpr double PremiumPackSuperCash = 600;

// Logs the plain event and then exactly one of its two variants, chosen by the save's UseCutScene,
// so the variants split the same purchases that the plain event counts.
void LogFirstShaftEvents(const char* event, const char* cutScene, const char* noCutScene) {
    AnalyticsLog& analytics = Analytics();
    analytics.LogEvent(event);
    analytics.LogEvent(Save().UseCutScene ? cutScene : noCutScene);
}

/// The second shaft of the first mine brings an hour of double income.
const ItemsEntity::Param& ShaftGift() {
    return Data().BoostItemDictionary.At(ItemBoostMultiple::x2).At(ItemBoostDuration::Hour);
}

void PointAt(TutorialType step, Component& button) {
    Tutorial().CreateTutorial(step, button.GetNode(), true, 1, false, 1, {}, false);
}

/// A stored tick count; none when the text is not one.
std::optional<Ticks> ReadTicks(const std::string& text) {
    // from_chars skips no leading blanks and stops at the first character that is not a digit, so
    // the end check matters: "120" gives 120, while "120x", " 120" and an empty text give none.
    Ticks ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

}  // namespace

// The count comes from the save and must already include the new shaft, since case 2 stands for
// the second shaft. OnNewShaftShown counts the shafts in the column instead, because it runs once
// the shaft is on view.
void MineController::OnClickBuyNewShaft() {
    const int shafts = MineSavegame().BoughtShaftCount();
    // Mine and shaft share one number: the third shaft of mine 2 is sent as 203. The two stay
    // separable while a mine has fewer than 100 shafts.
    Analytics().LogEvent(ANALYTIC_EVENT::BUY_NEW_SHAFT, "tier", shafts + Save().CurrentMine * 100);
    if (Save().CurrentMineUnlocked == 0) {
        using namespace ANALYTIC_EVENT;
        switch (shafts) {
            case 1: LogFirstShaftEvents(BUY_NEW_SHAFT_1, BUY_NEW_SHAFT_1_CUTSCENE, BUY_NEW_SHAFT_1_NO_CUTSCENE); break;
            case 2:
                LogFirstShaftEvents(BUY_NEW_SHAFT_2, BUY_NEW_SHAFT_2_CUTSCENE, BUY_NEW_SHAFT_2_NO_CUTSCENE);
                // Adds the gift without showing it. OnNewShaftShown handles the same item again
                // with the display on, so the two calls must keep naming the same ShaftGift.
                AddItem(ShaftGift().ItemID, false, 1);
                break;
            case 5: LogFirstShaftEvents(BUY_NEW_SHAFT_5, BUY_NEW_SHAFT_5_CUTSCENE, BUY_NEW_SHAFT_5_NO_CUTSCENE); break;
            default: break;
        }
    }
    // Only the newest mine counts as progress. A shaft bought in an older mine leaves the recorded
    // number alone, which would otherwise jump to that mine's count. The number is set before
    // UpdateMyInfo is called.
    if (Save().CurrentMine == Save().CurrentMineUnlocked) {
        Save().CurrentShaftUnlocked = shafts;
        Game().UpdateMyInfo();
    }
}

// The steps belong to the first mine and end once a second one is unlocked. Each pointer set here
// is taken away by the button it points at, in OnClickShop and OnClickButtonBoost.
void MineController::OnNewShaftShown() {
    if (Save().CurrentMineUnlocked != 0) return;
    switch (NumberActiveCorridor()) {
        case 2:
            AddItem(ShaftGift().ItemID, true, -1);  // Granted with the purchase; shown now.
            PointAt(TutorialType::ButtonShop, *ButtonShop);
            break;
        case 4: PointAt(TutorialType::ButtonBoost, *ButtonBoost); break;
        default: break;
    }
}

void MineController::ShowRatePopup() {
    const int comebacks = Prefs().GetInt(CONST::NUMBER_COMEBACK_GAME);
    // A period below 1 would never come round, and would divide by zero.
    const int period = RemoteSettingsHandler::remoteSettingsHandler->number_comback_game_poup_rate;
    // The current return is counted in: with a period of 3 and a stored count of 2, (2 + 1) % 3 is
    // 0 and the prompt opens; the next one comes at a stored 5. A nonzero RATE_CLICK stops it for
    // good.
    if (Prefs().GetInt(CONST::RATE_CLICK) == 0 && period > 0 && (comebacks + 1) % period == 0) OnClickRate();
    // The count advances whether or not the prompt opened, so a period that changes remotely
    // applies to the total number of returns.
    Prefs().SetInt(CONST::NUMBER_COMEBACK_GAME, comebacks + 1);
}

void MineController::ShowDailyGiftPopup() {
    // The column is still empty while the root starts, so the save tells whether a shaft has been bought.
    const bool started = Save().CurrentMineUnlocked > 0 || MineSavegame().BoughtShaftCount() > 0;
    if (started && DailyRewardAvailable()) OnClickDailyReward();
}

// Pays at most one day's share per call, however long the player was away: after three days the
// packs pay once and lose one from their counts. Both counts are payments still due, kept in the
// preferences under the package ids.
void MineController::CheckDailyCashPurchased() {
    const std::optional<Ticks> last = ReadTicks(Prefs().GetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED, "0"));
    // A full day must have passed since the last payment, not merely midnight. With nothing
    // stored, the default "0" lies far enough back to let the first check through.
    if (!last || Now() - *last <= TicksPerDay) return;

    int daily = Prefs().GetInt(IAP_PACKAGE_ID::DAILY_SUPER_CASH_PACKAGE);
    int premium = Prefs().GetInt(IAP_PACKAGE_ID::PREMIUM_SUPER_CASH_PACKAGE);
    if (daily <= 0 && premium <= 0) return;

    const std::string title = DATA_TEXT::YOU_RECIVE_EVERYDAY_15;
    if (daily > 0 && premium > 0) {
        // Both shares, 800 together, are added at once, before any effect plays. The effects only
        // display the amounts, one after the other, so the sum doesn't depend on the second one
        // being reached.
        AddSuperCash(PremiumPackSuperCash + DailyPackSuperCash);
        // The callback holds its own copy of the title, as it may run after this method has
        // returned.
        CreateReceiveEffectSuperCash(Format(title, PremiumPackSuperCash), PremiumPackSuperCash, [this, title] {
            CreateReceiveEffectSuperCash(Format(title, DailyPackSuperCash), DailyPackSuperCash);
        });
        --premium;
        --daily;
    } else if (premium > 0) {
        AddSuperCash(PremiumPackSuperCash);
        CreateReceiveEffectSuperCash(Format(title, PremiumPackSuperCash), PremiumPackSuperCash);
        --premium;
    } else {
        AddSuperCash(DailyPackSuperCash);
        CreateReceiveEffectSuperCash(Format(title, DailyPackSuperCash), DailyPackSuperCash);
        --daily;
    }
    // With 3 daily and 1 premium payments due, 2 and 0 are stored here, and the next payment takes
    // the daily branch alone. The time is renewed only on this path, so a check that finds no pack
    // leaves it as it was.
    Prefs().SetInt(IAP_PACKAGE_ID::DAILY_SUPER_CASH_PACKAGE, daily);
    Prefs().SetInt(IAP_PACKAGE_ID::PREMIUM_SUPER_CASH_PACKAGE, premium);
    Prefs().SetString(CONST::LAST_TIME_CHECK_DAILY_CASH_PURCHASED, std::to_string(Now()));
}

void MineController::AddItemFromName(const std::string& name) {
    // A name that GrantText can't resolve to an item grants nothing.
    if (const auto itemID = GrantText::ItemID(name, Data())) AddItem(*itemID, true, 1);
}

void MineController::AddSkillPointFromName(const std::string& text) {
    if (const auto points = GrantText::ParseSkillPoints(text)) AddSkillPoint(points->count, points->continent, true);
}

// The HUD.

void MineController::OnClickIAPPackage(const std::string& package) {
    Dialogs().DialogIAPContent().OnShow(package);
}

void MineController::OnClickPrestigeMine() {
    // The order is renewed by UpdateCheckButtonList and may name a mine other than the one on
    // screen. The check keeps -1 from reaching the dialog.
    if (currentPrestigeAvailableMineOrder != -1) OpenPrestigeDialog(currentPrestigeAvailableMineOrder);
}

void MineController::OnClickShowExpedition() {
    Dialogs().Expedition<BaseDialog>().OnShow();
}

void MineController::OnClickShowResearchShop() {
    // UpdateCheckButtonList doesn't touch this button, so it stays hidden through the list's
    // updates.
    ButtonLaboratory->GetNode().SetActive(false);
    Dialogs().ResearchLaboratory<BaseDialog>().OnShow();
    ShowSuperShop(ScrollViewPosition::SKILLS);
}

void MineController::OnClickSuperShop() {
    SwitchToSuperShop();
}

void MineController::OnClickShop() {
    Tutorial().RemoveTutorial(TutorialType::ButtonShop, true);
    // The super shop is hidden first, so that the two shops don't stand open together.
    Dialogs().DialogSuperShop<SuperShop>().OnHide();
    Dialogs().DialogShop<BaseDialog>().OnShow();
}

void MineController::OnClickFreeSuperCash() {
    Dialogs().DialogFreeSuperCash<BaseDialog>().OnShow();
}

void MineController::OnClickButtonBoost() {
    Tutorial().RemoveTutorial(TutorialType::ButtonBoost, true);
    Dialogs().Dialogx2AdBoost<BaseDialog>().OnShow();
}

void MineController::OnClickSetting() {
    Dialogs().DialogSetting<BaseDialog>().OnShow();
}

void MineController::OnClickFriends() {
    Dialogs().DialogFriend<BaseDialog>().OnShow();
}

void MineController::OnClickButtonWorldMap() {
    TutorialController::StopFlashEff(*ButtonWorldmap);
    // The map is loaded in addition to this scene, so tutorial pointers would not go away with it
    // and are removed first.
    Tutorial().RemoveAllTutorial();
    Scenes().LoadAdditive(SCENE::WORLDMAP);
}

void MineController::OnClickButtonMine() {
    TutorialController::StopFlashEff(*ButtonMine);
    Dialogs().DialogMineOverview<BaseDialog>().OnShow();
}

void MineController::OnClickDailyReward() {
    Dialogs().DialogDailyReward<BaseDialog>().OnShow();
}

void MineController::OnClickRate() {
    Dialogs().DialogRate<BaseDialog>().OnShow();
}

void MineController::ShowVideoTest() {
    if (AdsManager* ads = AdsManager::adsManager) ads->ShowVideoTest();
}

}  // namespace vosk

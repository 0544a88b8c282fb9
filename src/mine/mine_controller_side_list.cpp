// The HUD's side list, which follows the progress, the offers on sale and the day of the week.

#include <algorithm>

#include "data/constants/iap_package_id.h"
#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "mine/expedition_status.h"
#include "mine/mine_controller.h"
#include "services/remote/remote_settings_handler.h"
#include "services/shop/iap_package_controller.h"
#include "shell/game.h"
#include "shell/widgets/button_menu_hightlight.h"

namespace vosk {
namespace {

// Caps the timed offers on view. The order of PackageOfferListRemainTime decides which ones win.
constexpr int MostOffersShown = 2;

/// Whether a button of the list came or went this frame, which is when the list is laid out anew.
bool listChanged = false;

void SetShown(Node& node, bool shown) {
    // Compares the node's own flag, not whether its parents are active, so a hidden parent doesn't
    // count as a change.
    if (node.IsActiveSelf() == shown) return;
    node.SetActive(shown);
    listChanged = true;
}

void ShowTimer(ButtonMenuHightlight& button, bool shown, Ticks ticks = 0) {
    if (!button.TimeText) return;
    // Hides the text's parent, so that whatever frames the time goes with it. Buttons without a
    // TimeText were left above.
    SetShown(*button.TimeText->GetNode().Parent(), shown);
    // Whole seconds: the division drops the fraction, so 59.9 seconds left reads as 59.
    if (shown) button.TimeText->SetText(NumberFormatter::FormatTimeString(std::int64_t{ticks / TicksPerSecond}));
}

void Show(Component& button, bool shown) {
    SetShown(button.GetNode(), shown);
}

}  // namespace

// The helpers report through listChanged, so it is cleared before the first of them and read after
// the last. A new button has to be handled between those two points.
void MineController::UpdateCheckButtonList(int shafts) {
    listChanged = false;
    const bool secondMine = Save().CurrentMineUnlocked > 0;
    // The full list opens with the fifth shaft. The daily reward needs one shaft and the starter
    // pack three; a second mine opens all of them.
    const bool listOpen = secondMine || shafts > 4;

    Show(*ButtonDailyReward, secondMine || shafts >= 1);

    currentPrestigeAvailableMineOrder = -1;
    for (const auto& mine : Save().Mines) {
        const auto& rows = Data().MineFactorsEntityParams.At(mine->MineIndex);
        // The next prestige reads row PrestigeCount + 1. With 6 rows, a count of 4 still reads row
        // 5, while a count of 5 is skipped, which keeps the index inside the table.
        if (mine->PrestigeCount >= rows.Count() - 1) continue;
        if (!CheckEnoughCash(rows.At(mine->PrestigeCount + 1).Cost, mine->Continent())) continue;
        currentPrestigeAvailableMineOrder = mine->MineOrder();
        break;
    }
    Show(*ButtonPrestigeMine, listOpen && currentPrestigeAvailableMineOrder != -1);

    const bool complete = Use<ExpeditionStatus>().IsExpeditionComplete();
    // Hidden while an expedition is under way: it shows when a new one can be started or the
    // current one is complete.
    Show(*ButtonExpedition, listOpen && Save().UnlockedExpedition && (!Save().CurrentExpedition || complete));
    // Reads the button's state just set above, so this must stay after it.
    ExpeditionCompleteIcon->SetActive(ButtonExpedition->GetNode().IsActiveSelf() && complete);

    UpdateOfferButtons();

    Show(*ButtonFreeSuperCash, listOpen);
    const Ticks freeCashLeft = Save().FreeCashWatchAdEndTime - Now();
    // The button stays when the wait ends; only its timer goes.
    ShowTimer(*ButtonFreeSuperCash, Save().FreeCashWatchAdEndTime != 0 && freeCashLeft > 0, freeCashLeft);

    const auto& bought = Save().PurchasedIAPPackage;
    Show(*ButtonPackageStart,
         std::ranges::find(bought, IAP_PACKAGE_ID::STARTER_1) == bought.end() && (secondMine || shafts > 2));
    UpdateWeekdayPacks(listOpen);

    const bool alwaysRate = RemoteSettingsHandler::remoteSettingsHandler->always_show_rate_button;
    Show(*ButtonRate, listOpen && (alwaysRate || Prefs().GetInt(CONST::RATE_CLICK) == 0));

    if (listChanged) ButtonDailyReward->GetNode().Parent()->InvalidateLayout();
}

void MineController::UpdateOfferButtons() {
    for (const auto& [product, button] : IAPPackageButtons) {
        // Everything is hidden first, so an offer that has ended or left the sale needs no
        // handling of its own.
        Show(*button, false);
        ShowTimer(*button, false);
    }
    int shown = 0;
    for (const auto& [product, ticks] : Game().IAPPackageController->PackageOfferListRemainTime) {
        const auto entry =
            std::ranges::find(IAPPackageButtons, product, &decltype(IAPPackageButtons)::value_type::first);
        // Skipped products don't use up a place: with remaining times 0, 50 and 70, the second and
        // third offers are shown.
        if (entry == IAPPackageButtons.end() || ticks <= 0) continue;
        Show(*entry->second, true);
        ShowTimer(*entry->second, true, ticks);
        if (++shown == MostOffersShown) break;
    }
}

void MineController::UpdateWeekdayPacks(bool listOpen) {
    const Weekday today = WeekdayOf(Now());
    // Each pack has two days and no day is shared, so at most one shows, and none on Sunday.
    const auto on = [today, listOpen](Weekday a, Weekday b) { return listOpen && (today == a || today == b); };
    Show(*ButtonPackageInvestment, on(Weekday::Monday, Weekday::Thursday));
    Show(*ButtonPackagePower, on(Weekday::Tuesday, Weekday::Friday));
    Show(*ButtonPackageSuperPower, on(Weekday::Wednesday, Weekday::Saturday));
}

}  // namespace vosk

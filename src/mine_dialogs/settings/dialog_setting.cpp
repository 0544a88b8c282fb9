/*
 * Runs the settings dialog: switches for sound, music and notifications, and buttons that open
 * pages or the statistics. Start connects each item's button to a handler. The switch handlers
 * change only the stored settings, and UpdateFromSetting draws the items from those settings when
 * the change callback fires. Liking the page also pays a reward, once, through a short routine.
 */
#include "mine_dialogs/settings/dialog_setting.h"

#include "data/constants/analytic_event.h"
#include "data/constants/data_text.h"
#include "data/links.h"
#include "engine/host/device.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine/mine_controller.h"
#include "mine_dialogs/settings/dialog_setting_item.h"
#include "mine_dialogs/settings/dialog_setting_statistic.h"
#include "services/notifications/local_notification_controller.h"
#include "services/remote/remote_settings_handler.h"
#include "services/social/facebook_helper.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace IMAGE = DATA_RESOURCES::IMAGE;

// The text set in Start spells out the same 200, so the two have to be changed together.
constexpr double PageReward = 200;

void ShowSwitch(const DialogSettingItem& item, bool on) {
    item.ButtonMain->GetImage()->SetSprite(
        BaseController::LoadSprite(on ? IMAGE::DIALOG_SETTING_BUTTON_GREEN : IMAGE::DIALOG_SETTING_BUTTON_RED));
    item.ButtonMain->SetText(on ? DATA_TEXT::STRING_ON : DATA_TEXT::STRING_OFF);
}

/// An address from outside is opened only when it is a web page.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

void DialogSetting::Start() {
    BaseDialog::Start();
    SetTitle(DATA_TEXT::DIALOG_SETTING_TITLE);
    // The handlers below redraw nothing themselves, so the switches rely on this subscription. The
    // direct call after it sets their first state, before anything has changed.
    Data().OnSettingChangeCallback.Add(*this, [this] { UpdateFromSetting(); });
    UpdateFromSetting();

    ItemSound->ButtonMain->OnClickCallback = [this] { OnClickSound(); };
    ItemMusic->ButtonMain->OnClickCallback = [this] { OnClickMusic(); };
    ItemNotification->ButtonMain->OnClickCallback = [this] { OnClickNotification(); };
    ItemFB->ButtonMain->OnClickCallback = [this] { OnClickFBHighscore(); };
    ItemPage->ButtonMain->OnClickCallback = [this] { OnClickFBPage(); };
    ItemStat->ButtonMain->OnClickCallback = [this] { OnClickStat(); };
    ItemHelp->ButtonMain->OnClickCallback = [this] { OnClickHelp(); };
    ItemPrivacy->ButtonMain->OnClickCallback = [this] { OnclickPrivacy(); };
    ItemPage->TextContent->SetText(std::string("Like us and get 200 ") + DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH);
}

void DialogSetting::UpdateFromSetting() {
    const SettingData& settings = Data().SettingData;
    ShowSwitch(*ItemSound, settings.Sound());
    ShowSwitch(*ItemMusic, settings.Music());
    ShowSwitch(*ItemNotification, settings.Notification());
    // The flag that keeps the reward from being paid again also turns the button from liking into
    // opening.
    ItemPage->ButtonMain->SetText(settings.HasLikeFanpage() ? DATA_TEXT::STRING_OPEN : DATA_TEXT::STRING_LIKE);
}

void DialogSetting::OnClickSound() {
    SettingData& settings = Data().SettingData;
    settings.SetSound(!settings.Sound());
    // The setting has already been flipped here, so this logs only the switch from on to off.
    if (!settings.Sound()) Analytics().LogEvent(ANALYTIC_EVENT::TURN_OFF_SOUND);
}

void DialogSetting::OnClickMusic() {
    SettingData& settings = Data().SettingData;
    settings.SetMusic(!settings.Music());
    if (!settings.Music()) Analytics().LogEvent(ANALYTIC_EVENT::TURN_OFF_MUSIC);
}

void DialogSetting::OnClickNotification() {
    SettingData& settings = Data().SettingData;
    settings.SetNotification(!settings.Notification());
    // Turning them on schedules nothing until the next pause.
    if (!settings.Notification()) Game().LocalNotificationController->CancelAllNotification();
}

void DialogSetting::OnClickFBHighscore() {
    Game().FacebookHelper->OnGetFriendsScore();
}

void DialogSetting::OnClickFBPage() {
    Analytics().LogEvent(ANALYTIC_EVENT::LIKE_FANPAGE_FACEBOOK);
    auto& device = Use<Device>();
    // The first address may need an app the device lacks; the web page is tried only when that
    // fails.
    if (!device.OpenUrl(Links::Current().FACEBOOK_URL)) {
        Log("the social app did not open its page; opening the web page instead");
        device.OpenUrl(Links::Current().FACEBOOK_PAGE_URL);
    }
    // Once the page has been liked, further taps just open it and start no routine.
    if (!Data().SettingData.HasLikeFanpage()) StartRoutine(GrantPageReward());
}

Routine DialogSetting::GrantPageReward() {
    co_await Seconds{1};
    // Several taps within the second pay once.
    if (Data().SettingData.HasLikeFanpage()) co_return;
    // The flag is set before paying, with no wait between the check and this line. After three
    // quick taps three routines wait; the first to resume sets the flag and pays 200, and the
    // other two stop at the check.
    Data().SettingData.SetHasLikeFanpage(true);
    AddSuperCash(PageReward);
    CreateReceiveEffectSuperCash(DATA_TEXT::LIKE_FANPAGE, PageReward);
}

void DialogSetting::OnClickStat() {
    Dialogs().DialogSettingStatistic().OnShow();
    // The pointer is null while no mine is open; then only the statistics are shown.
    if (vosk::MineController* mine = Game().MineController) mine->ButtonSuperShop->GetNode().SetActive(true);
}

void DialogSetting::OnClickHelp() {
    Use<Device>().OpenUrl(Links::Current().FAQ_URL);
}

void DialogSetting::OnclickPrivacy() {
    const std::string url = RemoteSettingsHandler::remoteSettingsHandler->url_privacy_policy;
    // A refused address is logged and nothing opens, which also covers an empty one.
    if (!IsWebAddress(url)) return Log("the privacy address from the remote settings is not a web page: {}", url);
    Use<Device>().OpenUrl(url);
}

}  // namespace vosk

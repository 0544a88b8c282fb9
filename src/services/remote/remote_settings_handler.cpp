/*
 * Copies the remote values into public fields, once at the start and again after each update the
 * service reports. Apart from the `display_` flags, a key without a value leaves the field as it
 * was, be that the default or an earlier fetched value. Every reading ends with a check whether
 * the ads can be set up.
 */
#include "services/remote/remote_settings_handler.h"

#include "services/ads/ads_manager.h"
#include "services/remote/remote_settings.h"

namespace vosk {

void RemoteSettingsHandler::Awake() {
    remoteSettingsHandler = this;
}

void RemoteSettingsHandler::Start() {
    Use<RemoteSettings>().Updated.Add(*this, [this] { HandleRemoteUpdate(); });
    // Values fetched before the listener was added would otherwise stay unread until the next
    // update.
    HandleRemoteUpdate();
}

void RemoteSettingsHandler::HandleRemoteUpdate() {
    const auto& remote = Use<RemoteSettings>();
    const auto flag = [&remote](const char* key, bool& field) { field = remote.GetBool(key, field); };
    const auto number = [&remote](const char* key, int& field) { field = remote.GetInt(key, field); };
    const auto text = [&remote](const char* key, std::string& field) { field = remote.GetString(key, field); };

    display_home_ads = remote.GetBool("display_home_ads", true);
    display_banner_ads = remote.GetBool("display_banner_ads", true);
    display_interstitial_ads = remote.GetBool("display_interstitial_ads", true);
    display_video_ads = remote.GetBool("display_video_ads", true);
    text("admob_app_id", admob_app_id);
    text("admob_banner_id", admob_banner_id);
    text("admob_interstitial_id", admob_interstitial_id);
    text("fan_banner_id", fan_banner_id);
    text("fan_interstitial_id", fan_interstitial_id);
    text("fan_rewarded_id", fan_rewarded_id);
    text("vidlark_ad_id", vidlark_ad_id);
    delay_interstital_time = remote.GetFloat("delay_interstital_time", delay_interstital_time);
    number("admob_banner_ratio", admob_banner_ratio);
    number("fan_banner_ratio", fan_banner_ratio);
    number("admob_interstitial_ratio", admob_interstitial_ratio);
    number("fan_interstitial_ratio", fan_interstitial_ratio);
    number("admob_rewarded_ratio", admob_rewarded_ratio);
    number("vidlark_ads_ratio", vidlark_ads_ratio);
    number("fan_rewarded_ratio", fan_rewarded_ratio);
    flag("always_show_rate_button", always_show_rate_button);
    text("url_privacy_policy", url_privacy_policy);
    // The rate prompt divides by it.
    if (const int returns = remote.GetInt("number_comback_game_poup_rate", 0); returns >= 1) {
        // The fallback 0 fails the test, so a missing key keeps the field just as a reply of 0 or
        // -3 does; a reply of 20 replaces the default 15.
        number_comback_game_poup_rate = returns;
    }
    flag("show_story", show_story);
    text("admob_rewarded_id", admob_rewarded_id);

    // If the ad manager does not exist yet, the flag stays false and the next update tries again.
    if (!AdsManager::requestedAds && !requestedAds && AdsManager::adsManager) {
        requestedAds = true;
        AdsManager::adsManager->InitAds();
    }
}

}  // namespace vosk

#pragma once

#include <string>

#include "data/links.h"
#include "shell/prelude.h"

namespace vosk {

/// The remote settings with their built-in defaults. Each field is named after its key; read it at the moment of use,
/// so that a new value takes effect. It starts before the game controller's other children.
class RemoteSettingsHandler : public Component {
public:
    /// The live one.
    static inline Ref<RemoteSettingsHandler> remoteSettingsHandler;
    /// A reading of the settings has begun setting up the ad networks; the ad manager has a flag of its own.
    static inline bool requestedAds = false;

    // Rewarded videos: each network's ids, and its weight in the draw.
    std::string admob_app_id = "local-app";
    std::string admob_rewarded_id = "local-rewarded";
    std::string fan_rewarded_id = "local-rewarded-placement";
    std::string vidlark_ad_id = "local-game";
    int admob_rewarded_ratio = 50;
    int vidlark_ads_ratio = 50;
    int fan_rewarded_ratio = 50;

    bool always_show_rate_button = false;
    int number_comback_game_poup_rate = 15;  ///< The rate prompt opens on every n-th return; never below 1.
    bool show_story = true;
    std::string url_privacy_policy = Links::Current().PRIVACY_POLICY_URL;

    // Kept, but the game shows neither banners nor interstitials.
    bool display_home_ads = true;
    bool display_banner_ads = true;
    bool display_interstitial_ads = true;
    bool display_video_ads = true;
    std::string admob_banner_id = "local-banner";
    std::string admob_interstitial_id = "local-interstitial";
    std::string fan_banner_id = "local-banner-placement";
    std::string fan_interstitial_id = "local-interstitial-placement";
    float delay_interstital_time = 5;
    int admob_banner_ratio = 50;
    int fan_banner_ratio = 50;
    int admob_interstitial_ratio = 50;
    int fan_interstitial_ratio = 50;

    /// Reads every key. One that the service lacks keeps its value, except that the `display_` flags return to true.
    /// The first reading after the ad manager woke sets the ad networks up, unless the manager already has.
    void HandleRemoteUpdate();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vosk

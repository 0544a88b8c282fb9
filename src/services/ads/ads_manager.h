#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/audience_network.h"
#include "services/ads/vidlark_ads.h"
#include "shell/prelude.h"

namespace vosk {

class AdmobRewardedVideo;

/// Shows rewarded videos from three networks, chosen at random by the weights of the remote settings. A reward runs
/// in the frame loop, one frame after its network has reported it; a video closed early, skipped or failed gives none.
class AdsManager : public Component {
public:
    /// The reward of one video.
    using AdCallBack = std::function<void()>;

    /// The live one.
    static inline Ref<AdsManager> adsManager;
    /// This manager has begun setting up the networks; the remote settings' handler has a flag of its own.
    static inline bool requestedAds = false;

    std::string placementId = "rewardedVideo";  ///< Of the Vidlark network.
    bool testNoAdAvailable = true;              ///< While set, no video is ready. Cleared before the first frame.
    AdCallBack adCallBack;                      ///< What the last video shown pays.
    bool admobRewardedVideoLoaded = false;
    std::unique_ptr<AudienceNetwork::RewardedVideoAd> fanRewardedVideoAd;  ///< A new one for each load.
    bool fanRewardedLoaded = false;

    bool IsReady() const;
    /// Shows one video, of the first network in the drawn order that has one; none when no network has.
    void ShowAds(AdCallBack callback);
    /// Shows the AdMob video, if it has one, for the reward that is already set.
    void ShowVideoTest();
    /// Sets the three networks up, one after the other.
    void InitAds();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine InvokeCallback();

    void LoaFANdRewardedVideo();
    void ShowFANRewardedVideo(AdCallBack callback);

    void InitAdmobRewarded();
    void RequestAdmobRewardBasedVideo();
    void ShowAdmobRewardedVideo(AdCallBack callback);
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void HandleRewardBasedVideoLeftApplication();

    void InitVidlarkAds();
    bool VidlarkReady() const;
    void ShowVidlarkAd(AdCallBack callback);
    void HandleShowResult(VidlarkAds::ShowResult result);

    AdmobRewardedVideo* rewardBasedVideo = nullptr;  ///< The network's own, once set up.
};

}  // namespace vosk

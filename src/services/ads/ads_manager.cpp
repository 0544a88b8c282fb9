/*
 * Keeps rewarded videos loaded from three networks and pays one callback for the video that is
 * shown. Start leads to InitAds, which sets the networks up at staggered times; ShowAds draws an
 * order and hands the callback to the first network with a video. That callback waits in
 * adCallBack until the network reports a reward, and InvokeCallback then runs it. AdMob and the
 * Audience Network report readiness through events that set flags, and load their next video on
 * closing, while Vidlark is asked directly each time.
 */
#include "services/ads/ads_manager.h"

#include <array>
#include <exception>

#include "engine/core/random.h"
#include "services/ads/admob_rewarded_video.h"
#include "services/remote/remote_settings_handler.h"

namespace vosk {
namespace {

constexpr float AdmobDelaySeconds = 3;
constexpr float VidlarkDelaySeconds = 5;

enum class Network { Admob, Audience, Vidlark };

/// The order in which the networks are tried, by the roll.
std::array<Network, 3> TryOrder(const RemoteSettingsHandler& settings) {
    // With weights 50, 30 and 20, rolls 0 to 49 put AdMob first, 50 to 79 the Audience Network,
    // and the rest Vidlark. With all weights 0 the roll is 0, both tests fail and Vidlark comes
    // first.
    const int total = settings.admob_rewarded_ratio + settings.fan_rewarded_ratio + settings.vidlark_ads_ratio;
    const int roll = Rng().Int(0, total);  // 0 when the weights leave no room.
    if (roll < settings.admob_rewarded_ratio) return {Network::Admob, Network::Audience, Network::Vidlark};
    if (roll < settings.admob_rewarded_ratio + settings.fan_rewarded_ratio) {
        return {Network::Audience, Network::Admob, Network::Vidlark};
    }
    return {Network::Vidlark, Network::Admob, Network::Audience};
}

}  // namespace

void AdsManager::Awake() {
    adsManager = this;
    // A reset leaves the networks without a manager: this one sets them up again.
    requestedAds = false;
    RemoteSettingsHandler::requestedAds = false;
}

void AdsManager::Start() {
    testNoAdAvailable = false;
    // The flag tested is the handler's, which Awake has cleared; if it is set again before Start,
    // this manager leaves the networks alone.
    if (RemoteSettingsHandler::requestedAds) return;
    requestedAds = true;
    InitAds();
}

void AdsManager::InitAds() {
    Log("InitAds");
    LoaFANdRewardedVideo();
    // Both delays count from this call, so Vidlark starts two seconds after AdMob.
    Delay(AdmobDelaySeconds, [this] { InitAdmobRewarded(); });
    Delay(VidlarkDelaySeconds, [this] { InitVidlarkAds(); });
}

bool AdsManager::IsReady() const {
    if (testNoAdAvailable) return false;
    return VidlarkReady() || admobRewardedVideoLoaded || fanRewardedLoaded;
}

// The callback is moved only on a path that returns, so the loop never passes on an emptied one.
// If no network is ready it is dropped without running.
void AdsManager::ShowAds(AdCallBack callback) {
    for (const Network network : TryOrder(*RemoteSettingsHandler::remoteSettingsHandler)) {
        switch (network) {
            case Network::Admob:
                if (admobRewardedVideoLoaded) return ShowAdmobRewardedVideo(std::move(callback));
                break;
            case Network::Audience:
                if (fanRewardedLoaded) return ShowFANRewardedVideo(std::move(callback));
                break;
            case Network::Vidlark:
                if (VidlarkReady()) return ShowVidlarkAd(std::move(callback));
                break;
        }
    }
}

void AdsManager::ShowVideoTest() {
    admobRewardedVideoLoaded = false;
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

// Reads adCallBack after the wait, so it runs what is set in that frame.
Routine AdsManager::InvokeCallback() {
    co_await NextFrame{};
    try {
        Run(adCallBack);
    } catch (const std::exception& error) {
        // A failing reward must not stop the game; the next video pays as usual.
        Log("The reward of a video failed: {}", error.what());
    }
}

// The Audience Network.

void AdsManager::LoaFANdRewardedVideo() {
    // Assigning the new object destroys the old one, and with it the old events. The handlers
    // below are set before LoadAd, so that they are in place for its result.
    fanRewardedVideoAd = Use<AudienceNetwork>().CreateRewardedVideo(
        RemoteSettingsHandler::remoteSettingsHandler->fan_rewarded_id, *this);
    AudienceNetwork::RewardedVideoAd& ad = *fanRewardedVideoAd;
    ad.RewardedVideoAdDidLoad = [this] {
        Log("RewardedVideo ad loaded.");
        fanRewardedLoaded = true;
    };
    ad.RewardedVideoAdDidFailWithError = [this](const std::string& error) {
        Log("RewardedVideo ad failed to load with error: {}", error);
        fanRewardedLoaded = false;
    };
    ad.RewardedVideoAdWillLogImpression = [] { Log("RewardedVideo ad logged impression."); };
    ad.RewardedVideoAdDidClick = [] { Log("RewardedVideo ad clicked."); };
    ad.RewardedVideoAdComplete = [this] {
        Log("RewardedVideo ad completed.");
        // The reward runs as a routine of the manager, not of the ad, so replacing the ad on close
        // does not cancel it.
        StartRoutine(InvokeCallback());
    };
    ad.RewardedVideoAdDidClose = [this] {
        Log("Rewarded video ad did close.");
        // The closing object is still running this; it goes at the next frame.
        Delay(0, [this] { LoaFANdRewardedVideo(); });
    };
    ad.LoadAd();
}

void AdsManager::ShowFANRewardedVideo(AdCallBack callback) {
    adCallBack = std::move(callback);
    if (!fanRewardedLoaded) return Log("Ad not loaded. Click load to request an ad.");
    // One object is shown at most once; the network counts as ready again only when a replacement
    // has loaded.
    fanRewardedLoaded = false;
    fanRewardedVideoAd->Show();
}

// AdMob.

void AdsManager::InitAdmobRewarded() {
    const RemoteSettingsHandler& settings = *RemoteSettingsHandler::remoteSettingsHandler;
    // The video object outlives this manager, which only borrows it; passing *this ties each
    // subscription to the manager's life.
    rewardBasedVideo = &Use<AdmobRewardedVideo>();
    rewardBasedVideo->Initialize(settings.admob_app_id);
    rewardBasedVideo->OnAdLoaded.Add(*this, [this] { HandleRewardBasedVideoLoaded(); });
    rewardBasedVideo->OnAdFailedToLoad.Add(
        *this, [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); });
    rewardBasedVideo->OnAdOpening.Add(*this, [this] { HandleRewardBasedVideoOpened(); });
    rewardBasedVideo->OnAdStarted.Add(*this, [this] { HandleRewardBasedVideoStarted(); });
    rewardBasedVideo->OnAdRewarded.Add(*this, [this](const AdmobRewardedVideo::Reward& reward) {
        HandleRewardBasedVideoRewarded(reward.type, reward.amount);
    });
    rewardBasedVideo->OnAdClosed.Add(*this, [this] { HandleRewardBasedVideoClosed(); });
    rewardBasedVideo->OnAdLeavingApplication.Add(*this, [this] { HandleRewardBasedVideoLeftApplication(); });
    RequestAdmobRewardBasedVideo();
}

void AdsManager::RequestAdmobRewardBasedVideo() {
    // Stays false until OnAdLoaded, so that IsReady counts no AdMob video during the load.
    admobRewardedVideoLoaded = false;
    rewardBasedVideo->LoadAd(RemoteSettingsHandler::remoteSettingsHandler->admob_rewarded_id);
}

void AdsManager::ShowAdmobRewardedVideo(AdCallBack callback) {
    admobRewardedVideoLoaded = false;
    adCallBack = std::move(callback);
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

void AdsManager::HandleRewardBasedVideoLoaded() {
    admobRewardedVideoLoaded = true;
    Log("HandleRewardBasedVideoLoaded event received");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    admobRewardedVideoLoaded = false;
    Log("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
}

void AdsManager::HandleRewardBasedVideoOpened() {
    Log("HandleRewardBasedVideoOpened event received");
}

void AdsManager::HandleRewardBasedVideoStarted() {
    Log("HandleRewardBasedVideoStarted event received");
}

void AdsManager::HandleRewardBasedVideoClosed() {
    Log("HandleRewardBasedVideoClosed event received");
    // Closing loads the next video, whether or not this one paid.
    RequestAdmobRewardBasedVideo();
}

void AdsManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    Log("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
    // The network's type and amount are only logged; the player gets what adCallBack gives.
    StartRoutine(InvokeCallback());
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
    Log("HandleRewardBasedVideoLeftApplication event received");
}

// Vidlark.

void AdsManager::InitVidlarkAds() {
    auto& vidlark = Use<VidlarkAds>();
    // No load request or flag is needed here: once initialised the network loads by itself, and
    // VidlarkReady asks it.
    if (vidlark.IsSupported()) vidlark.Initialize(RemoteSettingsHandler::remoteSettingsHandler->vidlark_ad_id, false);
}

bool AdsManager::VidlarkReady() const {
    return Use<VidlarkAds>().IsReady(placementId);
}

void AdsManager::ShowVidlarkAd(AdCallBack callback) {
    adCallBack = std::move(callback);
    Use<VidlarkAds>().Show(*this, placementId, [this](VidlarkAds::ShowResult result) { HandleShowResult(result); });
}

void AdsManager::HandleShowResult(VidlarkAds::ShowResult result) {
    switch (result) {
        case VidlarkAds::ShowResult::Failed: Log("Video failed to show"); break;
        case VidlarkAds::ShowResult::Skipped: Log("Video was skipped - Do NOT reward the player"); break;
        case VidlarkAds::ShowResult::Finished:
            Log("Video completed - Offer a reward to the player");
            StartRoutine(InvokeCallback());
            break;
    }
}

}  // namespace vosk

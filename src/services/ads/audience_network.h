#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace vosk {

/// The Audience Network, which makes a new rewarded-video object for every load.
class AudienceNetwork {
public:
    /// One video: loaded once and shown at most once. Destroying it disposes of it: its events stop.
    class RewardedVideoAd {
    public:
        // Each runs on a later frame than the call that caused it.
        std::function<void()> RewardedVideoAdDidLoad;
        std::function<void(const std::string& error)> RewardedVideoAdDidFailWithError;
        std::function<void()> RewardedVideoAdWillLogImpression;
        std::function<void()> RewardedVideoAdDidClick;
        std::function<void()> RewardedVideoAdComplete;  ///< Watched to the end: the reward.
        std::function<void()> RewardedVideoAdDidClose;

        virtual ~RewardedVideoAd() = default;
        virtual void LoadAd() = 0;
        virtual void Show() = 0;
    };

    virtual ~AudienceNetwork() = default;
    /// Its events also stop once `owner`, the object that it is registered with, is gone.
    virtual std::unique_ptr<RewardedVideoAd> CreateRewardedVideo(const std::string& placementId,
                                                                 const engine::Object& owner) = 0;
};

}  // namespace vosk

#pragma once

#include <string>

#include "engine/core/listeners.h"

namespace vosk {

/// The rewarded video of the AdMob network: one instance for the whole process, which outlives a reset of the game.
/// Its events come on a later frame; a listener's subscription ends with its owner.
class AdmobRewardedVideo {
public:
    struct Reward {
        std::string type;
        double amount = 0;
    };

    engine::Listeners<> OnAdLoaded;
    engine::Listeners<const std::string&> OnAdFailedToLoad;  ///< With the network's message.
    engine::Listeners<> OnAdOpening;
    engine::Listeners<> OnAdStarted;
    engine::Listeners<const Reward&> OnAdRewarded;
    engine::Listeners<> OnAdClosed;
    engine::Listeners<> OnAdLeavingApplication;

    virtual ~AdmobRewardedVideo() = default;

    /// Once a process is enough; again changes nothing.
    virtual void Initialize(const std::string& appId) = 0;
    /// Ends in `OnAdLoaded` or `OnAdFailedToLoad`.
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded video; without one it does nothing.
    virtual void Show() = 0;
};

}  // namespace vosk

#pragma once

#include "platform/standins/ad_stand_in.h"
#include "services/ads/admob_rewarded_video.h"

namespace vosk {

/// Stands in for the AdMob network: a video is loaded a moment after it is asked for, and played on a sheet.
class LocalAdmob final : public AdmobRewardedVideo {
public:
    explicit LocalAdmob(const StandInContext& context) : standIn_(context, "admob", "Clipmint") {}

    void Initialize(const std::string& appId) override;
    void LoadAd(const std::string& adUnitId) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;

private:
    enum class State { Empty, Loading, Loaded, Showing };

    AdStandIn standIn_;
    bool initialized_ = false;
    State state_ = State::Empty;
};

}  // namespace vosk

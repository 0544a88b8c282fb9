#pragma once

#include "platform/standins/ad_stand_in.h"
#include "services/ads/audience_network.h"

namespace vosk {

/// Stands in for the Audience Network: each video object loads a moment after it is asked to, and plays on a sheet.
class LocalAudienceNetwork final : public AudienceNetwork {
public:
    explicit LocalAudienceNetwork(const StandInContext& context) : standIn_(context, "audience", "Reelwise") {}

    std::unique_ptr<RewardedVideoAd> CreateRewardedVideo(const std::string& placementId,
                                                         const engine::Object& owner) override;

private:
    AdStandIn standIn_;
};

}  // namespace vosk

#pragma once

#include "platform/standins/ad_stand_in.h"
#include "services/ads/vidlark_ads.h"

namespace vosk {

/// Stands in for the Vidlark network: once initialised it keeps one video ready for any placement, loaded anew a moment
/// after each show.
class LocalVidlark final : public VidlarkAds {
public:
    explicit LocalVidlark(const StandInContext& context) : standIn_(context, "vidlark", "Vidlark") {}

    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override { return ready_ && !placementId.empty(); }
    void Show(const engine::Object& owner, const std::string& placementId,
              std::function<void(ShowResult)> onResult) override;

private:
    void Load();

    AdStandIn standIn_;
    bool initialized_ = false;
    bool ready_ = false;
};

}  // namespace vosk

/*
 * Plays rewarded videos by posting the callbacks of a real network to the event queue after a
 * delay or a sheet. `LoadAd` must succeed before `Show` does anything, and each load pays for one
 * show. The callbacks go through `Later`, which checks that the video and its owner still live,
 * and then `Call`, which skips those that were not set.
 */
#include "platform/standins/local_audience_network.h"

#include "platform/standins/video_sheet.h"

namespace vosk {
namespace {

using Ad = AudienceNetwork::RewardedVideoAd;

class LocalRewardedVideoAd final : public Ad {
public:
    LocalRewardedVideoAd(const AdStandIn& standIn, std::string placementId, const engine::Object& owner)
        : standIn_(standIn), placementId_(std::move(placementId)), owner_(owner.GetLife()) {}

    // Closures that are still queued share this flag, and learn from it that the video is gone.
    ~LocalRewardedVideoAd() override { *alive_ = false; }

    void LoadAd() override {
        standIn_.queue.PostAfter(standIn_.loadSeconds, Later([](LocalRewardedVideoAd& ad) {
                                     if (ad.standIn_.fails || ad.placementId_.empty()) {
                                         // The configured failure comes first: with `fail` set, an
                                         // empty placement id is also reported as "No fill".
                                         const std::string error =
                                             ad.standIn_.fails ? "No fill" : "The placement id is empty";
                                         return Call(ad.RewardedVideoAdDidFailWithError, error);
                                     }
                                     // Set before the callback, which may call `Show` at once.
                                     // Nothing touches the video after the callback, since it may
                                     // have disposed of it.
                                     ad.loaded_ = true;
                                     Call(ad.RewardedVideoAdDidLoad);
                                 }));
    }

    void Show() override {
        // Taking the flag spends the load, so a second `Show` without a new `LoadAd` does nothing.
        if (!std::exchange(loaded_, false)) return;
        standIn_.Record("show");
        standIn_.queue.Post(Later([](LocalRewardedVideoAd& ad) { Call(ad.RewardedVideoAdWillLogImpression); }));
        VideoSheet::Open({
            .network = standIn_.name,
            .seconds = standIn_.videoSeconds,
            .onFinished =
                [this, alive = alive_] {
                    if (*alive)
                        standIn_.queue.Post(Later([](LocalRewardedVideoAd& ad) { Call(ad.RewardedVideoAdComplete); }));
                },
            .onClosed =
                [this, alive = alive_](bool finished) {
                    standIn_.Record(finished ? "finished" : "closedEarly");
                    if (*alive)
                        standIn_.queue.Post(Later([](LocalRewardedVideoAd& ad) { Call(ad.RewardedVideoAdDidClose); }));
                },
        });
    }

private:
    /// Runs `step` on a later delivery, while both the video and the object it is registered with live.
    template <class Step>
    engine::Callback Later(Step step) {
        // The flag and the owner's life are held by shared pointers of the closure's own, so both
        // can be asked after the video is destroyed. The order matters: `*this` is reached only
        // once `*alive` has proved true.
        return [this, alive = alive_, owner = owner_, step] {
            if (*alive && owner->Runs()) step(*this);
        };
    }

    /// A copy runs, so that the call may dispose of the video.
    template <class... Args>
    static void Call(std::function<void(Args...)> callback, const auto&... args) {
        if (callback) callback(args...);
    }

    // Belongs to the network object that made the video, and so must outlive it.
    const AdStandIn& standIn_;
    std::string placementId_;
    std::shared_ptr<engine::Object::Life> owner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<Ad> LocalAudienceNetwork::CreateRewardedVideo(const std::string& placementId,
                                                              const engine::Object& owner) {
    // The video keeps a reference to `standIn_`, not a copy, so this network has to live longer
    // than the videos it hands out.
    return std::make_unique<LocalRewardedVideoAd>(standIn_, placementId, owner);
}

}  // namespace vosk

/*
 * Moves state_ from Empty through Loading and Loaded to Showing and back, while the listeners hear
 * of each step through the queue, on a later delivery.
 */
#include "platform/standins/local_admob.h"

#include "platform/standins/video_sheet.h"

namespace vosk {

void LocalAdmob::Initialize(const std::string& appId) {
    if (!appId.empty()) initialized_ = true;
}

void LocalAdmob::LoadAd(const std::string& adUnitId) {
    // A loaded video may be asked for again, which takes it back to Loading.
    if (state_ == State::Loading || state_ == State::Showing) return;
    state_ = State::Loading;
    // Holds a bare this, so the object must outlive the queued callbacks.
    standIn_.queue.PostAfter(standIn_.loadSeconds, [this, adUnitId] {
        std::string error;
        if (!initialized_) error = "The network has not been initialised with an app id";
        if (adUnitId.empty()) error = "The ad unit id is empty";
        // Later checks overwrite earlier ones, so this message wins.
        if (standIn_.fails) error = "No fill";
        if (!error.empty()) {
            // Set before the listeners run, so that one of them can call LoadAd again at once.
            state_ = State::Empty;
            return OnAdFailedToLoad.Invoke(error);
        }
        state_ = State::Loaded;
        OnAdLoaded.Invoke();
    });
}

void LocalAdmob::Show() {
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
    standIn_.Record("show");
    standIn_.queue.Post([this] {
        OnAdOpening.Invoke();
        OnAdStarted.Invoke();
    });
    VideoSheet::Open({
        .network = standIn_.name,
        .seconds = standIn_.videoSeconds,
        .onFinished = [this] { standIn_.queue.Post([this] {
                                   OnAdRewarded.Invoke({"coins", 1});
                               }); },
        .onClosed =
            [this](bool finished) {
                standIn_.Record(finished ? "finished" : "closedEarly");
                state_ = State::Empty;
                standIn_.queue.Post([this] { OnAdClosed.Invoke(); });
            },
    });
}

}  // namespace vosk

/*
 * Keeps one flag for whether a video is ready and moves it round a cycle: `Initialize` starts the
 * first load, `Show` spends the video, and closing the sheet starts the next load. Results are
 * posted to the queue.
 */
#include "platform/standins/local_vidlark.h"

#include "platform/standins/video_sheet.h"

namespace vosk {

void LocalVidlark::Initialize(const std::string& gameId, bool /*testMode*/) {
    // An empty id does not count as initialising, so a later call with a real one still works.
    if (initialized_ || gameId.empty()) return;
    initialized_ = true;
    Load();
}

void LocalVidlark::Load() {
    // With `fail` set the flag stays false, and `Show` answers `Failed`.
    standIn_.queue.PostAfter(standIn_.loadSeconds, [this] { ready_ = !standIn_.fails; });
}

void LocalVidlark::Show(const engine::Object& owner, const std::string& placementId,
                        std::function<void(ShowResult)> onResult) {
    auto answer = [this, tell = engine::Guarded(owner, std::move(onResult))](ShowResult result) mutable {
        standIn_.queue.Post([tell, result]() mutable { tell(result); });
    };
    if (!IsReady(placementId)) return answer(ShowResult::Failed);
    // Cleared before the sheet opens, so a second `Show` during the video fails.
    ready_ = false;
    standIn_.Record("show");
    VideoSheet::Open({
        .network = standIn_.name,
        .seconds = standIn_.videoSeconds,
        .onClosed =
            [this, answer](bool finished) mutable {
                standIn_.Record(finished ? "finished" : "closedEarly");
                answer(finished ? ShowResult::Finished : ShowResult::Skipped);
                Load();
            },
    });
}

}  // namespace vosk

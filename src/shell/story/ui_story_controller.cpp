/*
 * Plays the opening story. `ShowStory` fills the queue of pages and starts a run of reveals; a tap
 * adds another run until `Finish` has set `showSlideFinish`, after which a tap closes the story.
 */
#include "shell/story/ui_story_controller.h"

#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/game.h"

namespace vosk {
namespace {

namespace AUDIO = DATA_RESOURCES::AUDIO;

constexpr float RevealSeconds = 1;
constexpr double SecondsAfterPage[] = {2, 2, 1};

}  // namespace

void UIStoryController::Awake() {
    bkgImage->Clicked.Add(*this, [this] { OnClickBg(); });
}

void UIStoryController::ShowStory() {
    // The queue must be filled before the run starts, since an empty one counts as the end of the
    // story.
    page_queue_list = {page1, page2, page3};
    StartRoutine(RevealPages());
    ShowLine(DATA_TEXT::TAP_TO_SKIP);
}

void UIStoryController::OnClickBg() {
    // A second run of reveals, beside the first, is what makes a tap hurry the pages.
    StartRoutine(showSlideFinish ? Close() : RevealPages());
}

Routine UIStoryController::RevealPages() {
    for (const double seconds : SecondsAfterPage) {
        RevealPage();
        co_await Seconds{seconds};
    }
    Finish();
}

void UIStoryController::RevealPage() {
    // Runs share the queue. With a tap at 1 second, the pages come at 0, 1 and 2 seconds, and the
    // second run finds the queue empty at 3 and finishes.
    if (page_queue_list.empty()) return Finish();
    Image& page = *page_queue_list.front();
    page_queue_list.erase(page_queue_list.begin());
    PlaySound(AUDIO::EFFECT_OPEN_REWARD);
    Animate(page.GetNode()).ScaleY(1, RevealSeconds);
    Animate(page).Fade(1, RevealSeconds);
}

void UIStoryController::Finish() {
    // Several runs can get here; the exchange lets only the first change the line.
    if (!std::exchange(showSlideFinish, true)) ShowLine(DATA_TEXT::TAP_TO_START);
}

void UIStoryController::ShowLine(std::string text) {
    Node& line = textContent->GetNode();
    textContent->SetText(std::move(text));
    line.SetActive(true);
    line.SetScale(1);
    // Ends the pulse of the previous line, which loops forever and would otherwise run beside the
    // new one.
    Animate(line).Kill();
    Animate(line).Scale(1.15F, 0.5F).SetLoops(Forever, Loop::Yoyo);
}

Routine UIStoryController::Close() {
    for (Image* page : {page1, page2, page3}) {
        // A page may still be fading in, and that animation would work against the fade-out.
        Animate(*page).Kill();
        Animate(*page).Fade(0, 0.3F);
    }
    // The background starts fading before the pages are gone and ends at 0.4 seconds, just ahead
    // of the node's switch-off at 0.5.
    co_await Seconds{0.2};
    Animate(*bg).Fade(0, 0.2F);
    co_await Seconds{0.3};
    GetNode().SetActive(false);
    Game().AudioController->PlayLoop(Rng().Int(0, 2) == 0 ? AUDIO::BACKGROUND_2 : AUDIO::BACKGROUND_1);
}

}  // namespace vosk

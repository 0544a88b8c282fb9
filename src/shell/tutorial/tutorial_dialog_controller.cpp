/*
 * Runs a speaking figure through a list of texts, letter by letter. Show fades the parts in and
 * starts TypeNextText; a tap or the end of the reading time then goes through OnClickBackground,
 * which completes the text, types the next or runs the callback. It chooses by inAnimation and
 * currentTutorialText. Hide fades out and then switches the node off.
 */
#include "shell/tutorial/tutorial_dialog_controller.h"

#include "data/constants/animation.h"
#include "engine/render/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace vosk {
namespace {

constexpr float FadeSeconds = 0.2F;
constexpr float BackdropAlpha = 0.4F;
constexpr double SecondsPerLetter = 0.01;
constexpr double ReadingSeconds = 7;

}  // namespace

void TutorialDialogController::Start() {
    Background->Clicked.Add(*this, [this] { OnClickBackground(); });
    const auto rest = [this](const std::string&) { SkeletonGraphic->SetAnimation(ANIMATION::COMMON_IDLE, true); };
    SkeletonGraphic->Completed.Add(*this, rest);
    rest({});
}

void TutorialDialogController::Show(std::vector<std::string> texts, Callback onComplete) {
    TutorialTextList = std::move(texts);
    OnAnimationComplete = std::move(onComplete);
    if (TutorialTextList.empty()) return Run(OnAnimationComplete);

    IsShow = inAnimation = true;
    // Zero also makes OnClickBackground ignore taps until the fade-in has ended and the first text
    // is being typed.
    currentTutorialText = 0;
    StopAllRoutines();
    GetNode().SetActive(true);
    // A fade left from Hide would switch the node off when it ends, so it is killed first.
    for (Graphic* part : GetNode().GetAllInChildren<Graphic>()) Animate(*part).Kill();
    for (Graphic* part : std::initializer_list<Graphic*>{DialogBox, Character, SkeletonGraphic}) {
        part->SetColor(colors::White.WithAlpha(0));
    }
    DialogContent->SetColor(colors::Black.WithAlpha(0));
    Background->GetNode().Get<Image>()->SetColor(colors::Black.WithAlpha(0));
    DialogContent->SetVisibleLetters(0);
    FadeAll(1).OnComplete([this] { StartRoutine(TypeNextText()); });
}

void TutorialDialogController::Hide() {
    IsShow = false;
    StopAllRoutines();
    FadeAll(0).OnComplete([this] { GetNode().SetActive(false); });
}

Tween TutorialDialogController::FadeAll(float alpha) {
    const auto fade = [this](Graphic& part, float to) {
        Animate(part).Kill();
        return Animate(part).Fade(to, FadeSeconds);
    };
    fade(*Background->GetNode().Get<Image>(), alpha * BackdropAlpha);
    fade(*Character, alpha);
    fade(*SkeletonGraphic, alpha);
    fade(*DialogBox, alpha);
    // The five fades all last FadeSeconds, so the text's tween can stand for the whole group.
    return fade(*DialogContent, alpha);
}

void TutorialDialogController::OnClickBackground() {
    if (!IsShow || currentTutorialText == 0) return;
    StopAllRoutines();
    if (inAnimation) {
        ShowWholeText();
    } else if (currentTutorialText < TutorialTextList.size()) {
        StartRoutine(TypeNextText());
    } else {
        Run(OnAnimationComplete);
    }
}

Routine TutorialDialogController::TypeNextText() {
    inAnimation = true;
    // The index moves on at once: with two texts it is 1 while the first is typed and 2 from the
    // second on, when a tap on the finished text runs the callback.
    DialogContent->SetText(TutorialTextList[currentTutorialText++]);
    SkeletonGraphic->SetAnimation(ANIMATION::SAY, false);
    for (int letters = 0; letters < DialogContent->LetterCount(); ++letters) {
        DialogContent->SetVisibleLetters(letters);
        co_await Seconds{SecondsPerLetter};
    }
    ShowWholeText();
    co_await Seconds{ReadingSeconds};
    // This stops all routines, the running one included, so it has to stay the last step.
    OnClickBackground();
}

void TutorialDialogController::ShowWholeText() {
    inAnimation = false;
    DialogContent->SetVisibleLetters(-1);
}

}  // namespace vosk

#pragma once

#include <map>

#include "shell/base_controller.h"
#include "shell/tutorial/spotlight_controller.h"
#include "shell/tutorial/tutorial_type.h"

namespace vosk {

class FlashEfect;
class HandController;
class TutorialArrowController;
class TutorialDialogController;
class UIButtonController;

/// Shows the new player where to tap: with arrows, a hand, a spotlight and shines. It keeps no progress; its callers
/// know which step is due, and remove it when the player has done it.
class TutorialController : public BaseController {
public:
    Node* TutorialUI = nullptr;
    vosk::SpotlightController* SpotlightController = nullptr;
    vosk::TutorialDialogController* TutorialDialogController = nullptr;
    HandController* handController = nullptr;

    static void BuildView(Node& root);

    /// Does nothing while that step, or any spotlight, is showing. The arrow stands `distance` world units (or hundreds
    /// of pixels) above `target`; `spotlightDistance` is in pixels. A spotlight is granted only while the player has
    /// one mine, and on a world target only while no dialog is open.
    void CreateTutorial(TutorialType tutorialType, Node& target, bool isUI, float distance = 1,
                        bool useSpotlight = false, float spotlightScale = 1, Vec2 spotlightDistance = {},
                        bool isShowHand = false);
    void RemoveTutorial(TutorialType tutorialType, bool isRemoveSpotLight = true);
    /// Does nothing while the spotlight is showing.
    void RemoveAllTutorial();
    bool IsShown(TutorialType tutorialType) const { return TutorialArrowControllers.contains(tutorialType); }
    /// What the player is shown to tap now: the lit target, or else that of the newest arrow; null for none.
    Node* PointedAt() const;

    // A target has one shine at most.
    static void StartFlashEff(SpriteRenderer& sprite);
    static void StopFlashEff(SpriteRenderer& sprite);
    static FlashEfect& StartFlashEff(UIButtonController& button);
    static void StopFlashEff(UIButtonController& button);

private:
    Provide<TutorialController> provided_{*this};
    void LateUpdate() override;
    void CreateTutorialArrow(TutorialType tutorialType, Node& target, bool isUI, float distance);
    /// Shows the arrow at what `PointedAt` gives and hides the others.
    void ShowOneArrow();
    void ShowSpotlight(TutorialType tutorialType, Node& target, bool isUI, float scale, Vec2 offset);

    std::map<TutorialType, TutorialArrowController*> TutorialArrowControllers;
    TutorialType newest_{};  ///< The step of the arrow shown last.

    /// What the spotlight was last shown for.
    struct {
        TutorialType step{};
        Ref<Node> target;
        bool isUI = false;
        Vec2 offset;
    } lit_;
};

/// The tutorial of the running game.
inline TutorialController& Tutorial() {
    return Use<TutorialController>();
}

}  // namespace vosk

#pragma once

#include "shell/base_controller.h"

namespace vosk {

class FlashEfect;
class SpotlightController;

enum class TutorialType {
    NewShaft,
    WorkerCorridor,
    WorkerElevator,
    WorkerGround,
    ButtonLevelUp,
    DialogLevelUp,
    ClickWorkerAgain,
    HireManager,
    DialogHireManager,
    ButtonShop,
    ShopUseFirstItem,
    ButtonBoost,
    CloseDialogLevelUp,
    CloseDialogHireManager,
    CloseShopDialog,
    ActiveEffectManagerCorridor,
    ActiveEffectManagerElevator,
    ActiveEffectManagerGround,
    ButtonActiveEffectAllManager,
    ActiveEffectAllManager,
    ClosDialogActiveEffectAllManager,
    ButtonBreakStone,
    ButtonBreakStoneFinish,
};

/// Shows the new player where to tap.
class TutorialController : public BaseController {
public:
    vosk::SpotlightController* SpotlightController = nullptr;

    /// Puts an arrow `distance` world units above the target. `spotlightDistance` is in pixels. Does nothing while
    /// that step, or a spotlight, is showing.
    void CreateTutorial(TutorialType tutorialType, Node& target, bool isUI, float distance, bool useSpotlight,
                        float spotlightScale, Vec2 spotlightDistance, bool isShowHand);
    void RemoveTutorial(TutorialType tutorialType, bool isRemoveSpotLight);
    /// Does nothing while a spotlight is showing.
    void RemoveAllTutorial();

    // A shine that sweeps over a sprite or a button. Starting one that runs changes nothing.
    void StartFlashEff(SpriteRenderer& sprite);
    void StopFlashEff(SpriteRenderer& sprite);
    FlashEfect& StartFlashEff(Component& button);
    void StopFlashEff(Component& button);
};

}  // namespace vosk

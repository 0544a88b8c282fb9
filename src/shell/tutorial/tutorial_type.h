/*
 * Gives each tutorial step a value that serves as key and index: TutorialController's map sorts
 * its arrows by it and NameOf looks names up by it, so the order of the enumerators matters.
 */
#pragma once

namespace vosk {

/// The steps of the tutorial.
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

const char* NameOf(TutorialType type);

}  // namespace vosk

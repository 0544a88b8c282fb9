/*
 * Turns a tutorial step into its name for logs by using the enum value as an index into a table.
 */
#include "shell/tutorial/tutorial_type.h"

#include <array>

#include "data/enums.h"

namespace vosk {

const char* NameOf(TutorialType type) {
    constexpr std::array Names{
        "NewShaft",
        "WorkerCorridor",
        "WorkerElevator",
        "WorkerGround",
        "ButtonLevelUp",
        "DialogLevelUp",
        "ClickWorkerAgain",
        "HireManager",
        "DialogHireManager",
        "ButtonShop",
        "ShopUseFirstItem",
        "ButtonBoost",
        "CloseDialogLevelUp",
        "CloseDialogHireManager",
        "CloseShopDialog",
        "ActiveEffectManagerCorridor",
        "ActiveEffectManagerElevator",
        "ActiveEffectManagerGround",
        "ButtonActiveEffectAllManager",
        "ActiveEffectAllManager",
        "ClosDialogActiveEffectAllManager",
        "ButtonBreakStone",
        "ButtonBreakStoneFinish",
    };
    // This catches a missing or extra name, 23 for indexes 0 to 22, but not two names in the wrong
    // order, so a new step goes at the same place in both lists.
    static_assert(Names.size() == Index(TutorialType::ButtonBreakStoneFinish) + 1);
    return Names[Index(type)];
}

}  // namespace vosk

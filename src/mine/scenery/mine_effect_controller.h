#pragma once

#include <vector>

#include "mine/base_mine_controller.h"

namespace vosk {

class CharacterControllerSekeleton;

/// The two celebrations: of a new shaft, and of a broken barrier. The column moves each to its place first.
class MineEffectController : public BaseMineController {
public:
    Node* NewShaftEffect = nullptr;
    std::vector<CharacterControllerSekeleton*> NewShaftEffectAnimation;
    Node* NewMilestoneEffect = nullptr;
    std::vector<CharacterControllerSekeleton*> NewMilestoneAnimation;

    static void BuildView(Node& root);

    void StartNewShaftEffect();
    void HideNewShaftEffect();
    void StartMilestoneEffect();
    void HideMilestoneEffect();

private:
    Routine MilestoneRoutine();
};

}  // namespace vosk

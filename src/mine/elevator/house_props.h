#pragma once

#include "mine/base_mine_controller.h"

namespace vosk {

class CharacterControllerSekeleton;

/// What moves at the elevator house while transporters load: the ore down the chute, and the continent's helper who
/// opens it.
class HouseProps : public BaseMineController {
public:
    CharacterControllerSekeleton* MineResource = nullptr;
    CharacterControllerSekeleton* Helper = nullptr;

    static void BuildView(Node& root);
    void SetOre(std::string_view skin);

    /// For a load that takes so many seconds.
    void StartSquirrelAnimation(float duration);
    void StopSquirrelAnimation();

protected:
    void Awake() override;

private:
    /// The desert's helper works in a loop; the other two pull a lever, hold it, and let it back.
    static bool HelperLoops() { return CurrentContinent() == ContinentType::Sand; }
    void OnSquirrelMoveForward();
    void LetLeverBack();

    bool isRunning = false;
    bool isRunningForward = false;
};

}  // namespace vosk

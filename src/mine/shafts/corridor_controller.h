#pragma once

#include <vector>

#include "mine/base_mine_controller.h"

namespace vosk {

class CorridorLevelController;

/// The column of shafts. It unrolls by itself: each shaft that shows as bought brings the next one, or a barrier.
class CorridorController : public BaseMineController {
public:
    SpriteRenderer* FirstRockLayer = nullptr;
    SpriteRenderer* StartElevator = nullptr;
    SpriteRenderer* EndElevator = nullptr;
    /// By tier - 1. Only the last one can be unbought.
    std::vector<CorridorLevelController*> CorridorLevelControllers;

    static void BuildView(Node& root);

    /// The shafts that show as bought, which one just paid for does not yet.
    int NumberActiveCorridor() const;

    void CreateCorridorLevel();
    /// A shaft now shows as bought.
    void OnBuyNewShaft();
    /// The last shaft has been paid for.
    void StartNewShaftAnimation();
    /// The barrier has been opened; this records it in the save at once.
    void UnlockCompleteAnimation();

protected:
    void Awake() override;
    void Start() override { CreateCorridorLevel(); }

private:
    int LevelCount() const { return static_cast<int>(CorridorLevelControllers.size()); }
    /// An entry for the shaft below the last level, which is also the record that no barrier stands between them.
    void SaveNextLevel() const;
    /// The rock below the last level.
    Node& BarrierRock() const;
    void PlaceBarrier();
    void OnUnlockComplete();
    Routine NewShaftEnumerator();
    Routine NewMilestoneEnumerator();
};

}  // namespace vosk

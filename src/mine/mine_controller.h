#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/base_controller.h"

namespace vosk {

class CorridorController;
class ElevatorController;
class GroundController;
class MileStoneLockController;
class MineEffectController;
class MineModel;
class UIButtonController;
class UndergroundController;

/// The root of the scene "Mine".
class MineController : public BaseController {
public:
    Camera* MainCamera = nullptr;
    Node* FacebookFriends = nullptr;
    // The scene's parts, set as it is built.
    vosk::CorridorController* CorridorController = nullptr;
    vosk::ElevatorController* ElevatorController = nullptr;
    vosk::GroundController* GroundController = nullptr;
    vosk::MileStoneLockController* MileStoneLockController = nullptr;
    vosk::UndergroundController* UndergroundController = nullptr;
    vosk::MineEffectController* MineEffectController = nullptr;
    UIButtonController* ButtonSuperShop = nullptr;  ///< Hidden until the HUD or the settings show it.

    /// After every change of the idle-cash rate; each shaft listens.
    Listeners<> OnUpdateIdleCash;
    /// The live economy of the open mine, shared with the game controller. Set when the root wakes.
    std::shared_ptr<vosk::MineModel> MineModel;
    int MineIndex = 0;             ///< Within its continent.
    std::string MineResourceName;  ///< The ore's name, which keys the mine's art.

    /// The bought shafts that the column shows.
    int NumberActiveCorridor() const;
    /// The cash price of the unopened barrier, or else of the next shaft. None while the barrier's wait has begun, or
    /// while the column is empty or full.
    std::optional<double> NextShaftPrice() const;

    void UpdateIdleCash();
    /// The column shows another shaft as bought: features that the progress has earned appear.
    void OnBuyNewShaft();
    /// The follow-up of a shaft that the player has just bought.
    void OnClickBuyNewShaft();
    /// A new piece of the mine's ore, for the sand and the rock.
    Node& CreateMineObject();
    bool CheckIdleTime() const;
    void ShowIdleCashGain();
    void ShowRatePopup();
    void ShowDailyGiftPopup();
    void CheckDailyCashPurchased();
    void OnClickSuperShop();
    void AddItemFromName(const std::string& name);
    void AddSkillPointFromName(const std::string& text);
};

}  // namespace vosk

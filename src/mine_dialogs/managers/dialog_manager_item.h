#pragma once

#include <memory>

#include "data/tables/manager_entities.h"
#include "shell/base_controller.h"

namespace vosk {

class UIButtonController;
class ValueGroupController;
struct ManagerSavegame;
enum class EffectState;

/// A manager's card, in the manager dialog and in the mine overview. It counts the skill down by itself, from the start
/// time in the record that it shares with the save and the seat.
class DialogManagerItem : public BaseController {
public:
    Text* TextName = nullptr;
    Text* TextType = nullptr;
    Text* TextEffectTime = nullptr;
    Text* TextEffectDesc = nullptr;
    Image* AvatarFrame = nullptr;
    Image* Avatar = nullptr;
    UIButtonController* ButtonSkill = nullptr;
    Image* ButtonSkillInactive = nullptr;
    UIButtonController* ButtonAssign = nullptr;
    UIButtonController* ButtonSell = nullptr;
    Node* ProgressBar = nullptr;
    Image* ProgressFillImage = nullptr;
    vosk::ValueGroupController* ValueGroupController = nullptr;
    Node* EffectGroup = nullptr;

    // Both are null on the card of an empty seat.
    std::shared_ptr<vosk::ManagerSavegame> ManagerSavegame;
    const ManagerEntity::Param* ManagerParam = nullptr;
    vosk::ManagerArea ManagerArea = vosk::ManagerArea::Corridor;
    vosk::EffectState EffectState{};
    bool IsAssigned = false;
    int Tier = 0;  ///< The shaft, in the mine overview.

    Callback OnClickActive;
    Callback OnClickAssign;
    Callback OnClickSell;

    static void BuildView(Node& root);

    /// A null record stands for an empty seat.
    void Init(std::shared_ptr<vosk::ManagerSavegame> record, vosk::ManagerArea area);
    /// Shows the assign and sell buttons, or else the value pair.
    void SetPopupType(bool isDialogManager);
    void SetPopupManager() { SetPopupType(true); }
    /// The value pair, for a seated manager.
    void SetPopupMineOverview();
    bool IsEmpty() const { return !ManagerSavegame || !ManagerParam; }
    void SetAssign(bool isAssign);
    /// Rewrites the effect's strength, which the laboratory changes.
    void OnShowUpdate();
    /// Takes the skill's state from the record, and leaves the record as it is.
    void OnLoadManagerSaveGame();

    /// Its skill button is up.
    bool CanStartSkill() const;
    // Seconds, after the laboratory's skills.
    double ActiveTime() const;
    double CooldownTime() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Update() override;
    void SetActiveEffect(vosk::EffectState effectState);
    void SetSkillActive();
    void SetTimeText(double seconds);
    void SetTextColor(Color color);
};

}  // namespace vosk

#pragma once

#include <memory>

#include "data/tables/manager_entities.h"
#include "engine/input/handlers.h"
#include "mine/character_controller_sekeleton.h"

namespace vosk {

class BaseDialog;
class DialogManagerItem;
class SpriteButtonController;
class Station;
struct ManagerSavegame;
enum class TutorialType;

enum class EffectState { Ready, Active, Cooldown };

/// A station's seat for a manager, who keeps the station running and has one timed skill. The skill's timer runs on the
/// wall clock from a saved instant, so it goes on while the game is closed.
class BaseManagerController : public CharacterControllerSekeleton, public TapHandler {
public:
    Node* EmptyManager = nullptr;
    Node* AnimateManager = nullptr;
    SpriteButtonController* EffectButton = nullptr;
    Text* EffectTime = nullptr;

    bool isEmpty = true;
    vosk::EffectState EffectState = vosk::EffectState::Ready;
    const ManagerEntity::Param* ManagerParam = nullptr;
    std::shared_ptr<vosk::ManagerSavegame> ManagerSavegame;  ///< Null while the seat is empty.
    // The seated manager's cards, which the two dialogs set.
    Ref<vosk::DialogManagerItem> DialogManagerItem;
    Ref<vosk::DialogManagerItem> DialogMineOverviewItem;

    /// Fills the node of a seat that has just been added to it.
    void BuildView();

    virtual vosk::ManagerArea ManagerArea() const = 0;
    /// The tutorial step that points at the skill button.
    virtual TutorialType SkillStep() const = 0;

    /// Seats that manager, records it in the save, and takes up the skill's timer where it stands.
    void LoadManagerSavegame(std::shared_ptr<vosk::ManagerSavegame> managerSavegame);
    /// Emptying the seat leaves the save to the caller.
    void SetActiveManager(bool empty);

    // Seconds, after the laboratory's skills.
    double ActiveTime() const;
    double CooldownTime() const;
    /// `OnStartEffect`, with the sound and the report of a tap on a skill button.
    void ClickStartEffect();
    void OnStartEffect();

    void OnPointerDown(const PointerEvent&) override { isExit = false; }
    void OnPointerExit(const PointerEvent&) override { isExit = true; }
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Start() override;

    virtual Station& GetStation() const = 0;
    /// Writes into the save who sits here.
    virtual void SaveSeat() = 0;
    virtual BaseDialog& ManagerDialog() const = 0;

private:
    void Update() override;
    void SetManagerParam(const ManagerEntity::Param& param);
    void SetActiveEffect(vosk::EffectState effectState);
    void SetTimeText(double time);
    Routine ManagerAnimate();
    int RarityIndex() const { return Index(ManagerParam->RarityID) - 1; }

    bool isExit = false;  ///< The pointer left the seat during this press.
    std::int64_t shownSeconds_ = -1;
};

}  // namespace vosk

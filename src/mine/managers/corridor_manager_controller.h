/*
 * Declares the manager's seat for a shaft, filling in what the base class leaves open.
 */
#pragma once

#include "mine/managers/base_manager_controller.h"

namespace vosk {

class CorridorLevelController;

/// The seat of a shaft.
class CorridorManagerController : public BaseManagerController {
public:
    // Held by reference, so the shaft must outlive its seat.
    vosk::CorridorLevelController& CorridorLevelController;

    explicit CorridorManagerController(vosk::CorridorLevelController& station) : CorridorLevelController(station) {}

    // Also selects the skill boosts that `ActiveTime` and `CooldownTime` apply.
    vosk::ManagerArea ManagerArea() const override { return vosk::ManagerArea::Corridor; }
    TutorialType SkillStep() const override;

private:
    Station& GetStation() const override;
    void SaveSeat() override;
    BaseDialog& ManagerDialog() const override;
};

}  // namespace vosk

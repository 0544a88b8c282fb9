/*
 * Declares the manager's seat for the warehouse, filling in what the base class leaves open.
 */
#pragma once

#include "mine/managers/base_manager_controller.h"

namespace vosk {

class GroundController;

/// The seat of the warehouse.
class GroundManagerController : public BaseManagerController {
public:
    // Bound once in the constructor; the warehouse must outlive the seat.
    vosk::GroundController& GroundController;

    explicit GroundManagerController(vosk::GroundController& station) : GroundController(station) {}

    // Also selects which skill boosts the base class applies.
    vosk::ManagerArea ManagerArea() const override { return vosk::ManagerArea::Ground; }
    TutorialType SkillStep() const override;

private:
    Station& GetStation() const override;
    void SaveSeat() override;
    BaseDialog& ManagerDialog() const override;
};

}  // namespace vosk

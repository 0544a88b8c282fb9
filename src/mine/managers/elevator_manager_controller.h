/*
 * Declares the manager's seat for the elevator, filling in what the base class leaves open.
 */
#pragma once

#include "mine/managers/base_manager_controller.h"

namespace vosk {

// A forward declaration is enough, because this header only holds and passes a reference.
class ElevatorController;

/// The seat of the elevator.
class ElevatorManagerController : public BaseManagerController {
public:
    // The elevator must outlive the seat.
    vosk::ElevatorController& ElevatorController;

    explicit ElevatorManagerController(vosk::ElevatorController& station) : ElevatorController(station) {}

    vosk::ManagerArea ManagerArea() const override { return vosk::ManagerArea::Elevator; }
    TutorialType SkillStep() const override;

private:
    Station& GetStation() const override;
    void SaveSeat() override;
    BaseDialog& ManagerDialog() const override;
};

}  // namespace vosk

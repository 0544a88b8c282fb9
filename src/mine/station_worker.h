#pragma once

#include <cstdint>

#include "engine/input/handlers.h"
#include "mine/character_controller_sekeleton.h"

namespace vosk {

/// A miner, the cage or a transporter: it makes trips of timed steps, and a tap sends it off.
///
/// A step can only end on a frame. What it runs over is taken off the next one, so a station earns what its figures
/// promise at any frame rate.
class StationWorker : public CharacterControllerSekeleton, public TapHandler {
public:
    /// From the moment it is sent off until it has delivered.
    bool inAnimation = false;

    /// The skin at that place of `ANIMATION::WORKER_SKIN`, with all that goes with it.
    virtual void Wear(int skinIndex) = 0;
    /// Only a press that is released where it began: a drag that scrolls the mine sends nobody off.
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnTap() = 0;
    /// For a tap that finds the station at rest.
    static void LogStartWork(ManagerArea area);
    static CollectibleRarity RarityOfSkin(int skinIndex);

    // The steps of a trip. Each calls `next` on a later frame.
    void Wait(double seconds, Callback next);
    void MoveTo(Vec2 local, double seconds, Callback next);

private:
    /// What is left of a step of that length.
    float BeginStep(double seconds);
    void Hop();

    Sequence hop_;
    double stepEnd_ = 0;          ///< The game time at which the last step was due.
    std::int64_t endFrame_ = -1;  ///< The frame in which the last step ended.
};

}  // namespace vosk

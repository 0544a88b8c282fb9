#pragma once

#include "mine/station_worker.h"

namespace vosk {

/// One of a `Crew`, who makes his trips on foot.
class CrewWorker : public StationWorker {
public:
    /// Seconds by which he sets off after the tap.
    float delayTime = 0;

    /// Row 0 is drawn in front, and takes the taps.
    virtual void StandInRow(int row);
    void StartWithDelay();
    virtual void StartTrip() = 0;

protected:
    /// A step that loops `animation` at the pace that keeps the feet planted.
    void WalkTo(float x, double seconds, std::string_view animation, Callback next);
    void PlayLoop(std::string_view animation, float timeScale = 1);

private:
    float frontScale_ = 0;  ///< Of the figure in the front row; 0 until the first row is taken.
};

}  // namespace vosk

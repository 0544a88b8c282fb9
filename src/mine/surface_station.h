#pragma once

#include "mine/station.h"

namespace vosk {

struct Hint;

/// The elevator or the warehouse. Neither is bought: each stays hidden until the first ore reaches it, and only then
/// starts.
class SurfaceStation : public Station {
public:
    bool CheckToTutUgradeLevel();

protected:
    /// The station, its sign and its seat stay hidden until it is first shown.
    void Awake() override;
    void Reveal();
    /// Applies the saved level, or lets the sign shine until the first upgrade.
    void LoadLevel();
    /// Shown, still at level 1, and in the player's only mine.
    bool IsNewToPlayer() const;
    /// Points at the empty seat if the player could hire its first manager, who costs `price`.
    bool CheckToTutHireManager(double price, const Hint& hint, Node& target);
};

}  // namespace vosk

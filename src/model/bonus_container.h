#pragma once

#include <optional>

#include "data/enums.h"

namespace vosk {

/// The manager effect that runs on a station, if any. A stat asks it about its own effect and so need not know which
/// one runs.
class BonusContainer {
public:
    /// No effect.
    BonusContainer() = default;
    /// With the strength of that row of the manager table.
    BonusContainer(ManagerEffect effectID, int managerID);

    std::optional<ManagerEffect> EffectID() const { return effectID_; }

    /// The manager's factor if `effect` is the one that runs, else 1.
    double Factor(ManagerEffect effect) const { return effect == effectID_ ? factor_ : 1; }
    /// Times the laboratory's factor, whether or not the effect runs.
    double TotalFactor(ManagerEffect effect) const;
    /// What `effect` adds to `value`: 0 unless it runs, negative for a reduction.
    double TotalBonus(ManagerEffect effect, double value) const;

    /// How much faster the miners are seen to dig.
    double TotalGainPerSecondFactor() const { return TotalFactor(ManagerEffect::CorridorWorkerGainMultiplier); }

private:
    std::optional<ManagerEffect> effectID_;
    double factor_ = 1;
};

}  // namespace vosk

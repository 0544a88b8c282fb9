/*
 * Reads a whole-number quantity from a per-level function on each request, so it follows the
 * station's level without being told of a change.
 */
#pragma once

#include <functional>

#include "model/stats/abstract_stat_value.h"

namespace vosk {

/// A number of workers, which no effect changes.
class CountStatValue final : public AbstractStatValue<int> {
public:
    CountStatValue(const StationLevel& station, std::function<int(int level)> countAt)
        : AbstractStatValue(station), countAt_(std::move(countAt)) {}

    int Value() const override { return countAt_(Level()); }
    int ValueWithoutBonus() const override { return Value(); }

private:
    // The base class has already checked the cap, so the level exists here.
    int ValueAhead(int levelOffset) const override { return countAt_(Level() + levelOffset); }

    std::function<int(int)> countAt_;
};

}  // namespace vosk

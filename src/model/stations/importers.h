#pragma once

#include "data/constants/misc_params.h"
#include "data/enums.h"
#include "data/ordered_map.h"
#include "data/tables/station_entities.h"

// Each station's view of its level table. The tables outlive every model.

namespace vosk {

/// What reaching a level costs and gives.
struct LevelTerms {
    double Cost = 0;
    bool BigUpdate = false;
    double SuperCashReward = 0;
};

/// The table of anything that is bought level by level. Level 1 is the purchase itself.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    virtual int MaxLevel() const = 0;
    virtual LevelTerms Terms(int level) const = 0;
};

template <class Row, int LevelCap>
class LevelImporter final : public IUpgradable {
public:
    explicit LevelImporter(const OrderedMap<int, Row>& rows) : rows_(rows) {}

    /// A level above the cap reads the last row.
    const Row& At(int level) const { return rows_.At(std::min(level, LevelCap)); }

    int MaxLevel() const override { return LevelCap; }

    LevelTerms Terms(int level) const override {
        const Row& row = At(level);
        return {row.Cost, row.BigUpdate, row.SuperCashReward};
    }

private:
    const OrderedMap<int, Row>& rows_;
};

/// Of one tier.
using CorridorImporter = LevelImporter<CorridorEntity::Param, MISC_PARAMS::CORRIDOR_MAX_LEVEL>;
using ElevatorImporter = LevelImporter<ElevatorEntity::Param, MISC_PARAMS::ELEVATOR_MAX_LEVEL>;
using WarehouseImporter = LevelImporter<WarehouseEntity::Param, MISC_PARAMS::WAREHOUSE_MAX_LEVEL>;

}  // namespace vosk

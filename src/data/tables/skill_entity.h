#pragma once

#include <vector>

#include "data/enums.h"

namespace vosk {

/// The nodes of the laboratory's three trees.
struct SkillEntity {
    static constexpr int NoParent = -1;

    struct Param {
        int SkillID = 0;
        int ParentId = 0;
        SkillType EffectId{};
        ContinentType SkillPathID{};  ///< Whose skill points it costs.
        int MaxLevel = 0;
        int MaxSkillPoints = 0;  ///< The sum of `SkillPoint`.
        bool IsMajor = false;
        std::vector<double> ParamX;   ///< The effect in percent, by level - 1.
        int ParamY = 0;               ///< The target: a mine order, a `ManagerEffect` or a `ManagerArea`.
        std::vector<int> SkillPoint;  ///< The price of the next level, by present level.
    };
    std::vector<Param> Params;
};

}  // namespace vosk

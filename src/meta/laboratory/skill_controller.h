#pragma once

#include <map>

#include "shell/base_controller.h"

namespace vosk {

/// Sums up what the laboratory's skills do.
class SkillController : public BaseController {
public:
    // Percentages of the owned skills for managers, by the effect or the kind of station they serve; a missing entry
    // is 0.
    std::map<ManagerEffect, double> ManagerEffectBoost;
    std::map<ManagerArea, double> ManagerEffectDurationBoost{
        {ManagerArea::Corridor, 0}, {ManagerArea::Ground, 0}, {ManagerArea::Elevator, 0}};
    std::map<ManagerArea, double> ManagerCooldownBoost{
        {ManagerArea::Corridor, 0}, {ManagerArea::Ground, 0}, {ManagerArea::Elevator, 0}};
    double ManagerCostBoost = 0;  ///< Off the price of every hire.
};

}  // namespace vosk

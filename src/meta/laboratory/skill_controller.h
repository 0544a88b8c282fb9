#pragma once

#include <map>

#include "shell/base_controller.h"

namespace vosk {

/// Sums up what the laboratory's skills do.
class SkillController : public BaseController {
public:
    // Percentages by which the skills lengthen the active time, and shorten the cooldown, of each kind of station's
    // managers. Every area is present.
    std::map<ManagerArea, double> ManagerEffectDurationBoost{
        {ManagerArea::Corridor, 0}, {ManagerArea::Ground, 0}, {ManagerArea::Elevator, 0}};
    std::map<ManagerArea, double> ManagerCooldownBoost{
        {ManagerArea::Corridor, 0}, {ManagerArea::Ground, 0}, {ManagerArea::Elevator, 0}};
};

}  // namespace vosk

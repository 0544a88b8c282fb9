#pragma once

#include <map>

#include "shell/base_controller.h"

namespace vosk {

/// Sums up what the laboratory's skills do, for those that price, time or multiply something by them. Each value is a
/// percentage (15 is fifteen per cent), 0 while no skill of its kind is unlocked. The two income skills are left to
/// the game controller's income factors.
class SkillController : public BaseController {
public:
    double RockUnlockCostReduction = 0;
    double RockUnlockDurationReduction = 0;
    double PrestigeCostReduction = 0;
    double Adx2IdleCashFactor = 0;
    double AdBoostx2Factor = 0;
    double AdSingleBoostx2Duration = 0;
    double AdMaxBoostx2Duration = 0;
    /// Every effect and every area is present, so a reader indexes without a test.
    std::map<ManagerEffect, double> ManagerEffectBoost = NoEffects();
    std::map<ManagerArea, double> ManagerEffectDurationBoost = NoAreas();
    std::map<ManagerArea, double> ManagerCooldownBoost = NoAreas();
    double ManagerCostBoost = 0;

    /// What a video multiplies the idle cash by: 2 without skills.
    double AdCurrentx2IdleCashFactor() const { return (1 + Adx2IdleCashFactor / 100) * 2; }
    /// What the x2 ad boost multiplies income by: 2 without skills.
    double AdCurrentx2BoostFactor() const { return (1 + AdBoostx2Factor / 100) * 2; }

    /// Reads the tree again from the saved game. The laboratory calls it after every change.
    void OnSkillChanged();

protected:
    void Awake() override;

private:
    static std::map<ManagerEffect, double> NoEffects();
    static std::map<ManagerArea, double> NoAreas();

    void ResetParam();
    void CalculateParam();
    /// Writes the economy's manager-skill factors, each of which falls back to 1 without its skill.
    void SetManagerParams() const;
};

}  // namespace vosk

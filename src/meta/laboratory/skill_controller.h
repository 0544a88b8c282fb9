#pragma once

#include "model/skill_bonuses.h"
#include "shell/base_controller.h"

namespace vosk {

/// Keeps the sums of the laboratory's skills up to date and provides them to the whole game (`Skills()`).
class SkillController : public BaseController, public SkillBonuses {
public:
    /// Reads the tree again from the saved game. The laboratory calls it after every change.
    void OnSkillChanged();

protected:
    void Awake() override;

private:
    void CalculateParam();

    Provide<SkillBonuses> provided_{*this};
};

}  // namespace vosk

#include "mine_dialogs/managers/dialog_manager_item.h"

#include "data/save/mine_savegame.h"
#include "engine/text/text.h"
#include "meta/laboratory/skill_controller.h"
#include "mine/managers/base_manager_controller.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogManagerItem::OnLoadManagerSaveGame() {
    if (!ManagerSavegame || !ManagerParam) return;
    const SkillController& skills = *Game().SkillController;
    const double active = ManagerParam->ActiveTime * (1 + skills.ManagerEffectDurationBoost.at(ManagerArea) / 100);
    const double cooldown = ManagerParam->Cooldown * (1 - skills.ManagerCooldownBoost.at(ManagerArea) / 100);
    EffectState = EffectState::Ready;
    if (const Ticks start = ManagerSavegame->TimeActiveSkill; start != 0) {
        const double elapsed = SecondsOf(Now() - start);
        if (elapsed <= active) {
            EffectState = EffectState::Active;
        } else if (elapsed <= active + cooldown) {
            EffectState = EffectState::Cooldown;
        }
    }
    if (ButtonSkill) ButtonSkill->GetNode().SetActive(EffectState == EffectState::Ready);
    if (TextEffectTime) TextEffectTime->GetNode().SetActive(EffectState != EffectState::Ready);
}

}  // namespace vosk

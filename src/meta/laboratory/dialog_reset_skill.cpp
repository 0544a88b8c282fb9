/*
 * Shows the price and the current super cash, and on confirmation spends the price and runs the
 * caller's OnConfirm.
 */
#include "meta/laboratory/dialog_reset_skill.h"

#include "engine/text/text.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogResetSkill::Start() {
    SetTitle(DATA_TEXT::DIALOG_RESET_SKILL_TITLE);
    ContentText->SetText(Format(DATA_TEXT::DIALOG_RESET_SKILL_CONTENT,
                                "<size=35>" + std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                                    FormatGeneral(MISC_PARAMS::RESET_SKILL_COST) + "</size>"));
    ButtonConfirm->OnClickCallback = [this] {
        // Closing, resetting and the toast are handed over as a continuation: they run when
        // UseSuperCash calls it, not at the tap itself.
        UseSuperCash(MISC_PARAMS::RESET_SKILL_COST, SpendSuperCashType::None, [this] {
            OnHide();
            Run(OnConfirm);
            ShowToast(DATA_TEXT::SKILL_RESET_TOAST);
        });
    };
    // A dialog outlives the mine, so it listens on the global list.
    Game().OnGlobalSuperCashChangeCallback.Add(*this, [this] { OnSuperCashChange(); });
    // The listener hears only later changes, so the first amount is filled in here.
    OnSuperCashChange();
}

void DialogResetSkill::OnSuperCashChange() {
    CurrentSuperCash->SetText(NumberFormatter::MinifyFormat(Data().SuperCash()));
}

}  // namespace vosk

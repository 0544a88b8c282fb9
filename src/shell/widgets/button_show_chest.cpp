/*
 * Keeps the chest badge in step with the save: each change recounts the chests, rewrites the
 * number and shows or hides the button.
 */
#include "shell/widgets/button_show_chest.h"

#include "engine/text/text.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "shell/saturate.h"
#include "shell/widgets/button_menu_hightlight.h"

namespace vosk {

void ButtonShowChest::Start() {
    // Draws the present count, as the callback reports only later changes.
    OnChestChange();
    Game().OnMineChestChangeCallback.Add(*this, [this] { OnChestChange(); });
    ButtonMenuHightlight().OnClickCallback = [] { Dialogs().WorkShop<BaseDialog>().OnShow(); };
}

ButtonMenuHightlight& ButtonShowChest::ButtonMenuHightlight() const {
    return *Ref<vosk::ButtonMenuHightlight>(GetNode().GetInChildren<vosk::ButtonMenuHightlight>());
}

void ButtonShowChest::OnChestChange() {
    int total = 0;
    // Saturating keeps a huge sum from wrapping below zero, which would hide the button.
    for (const auto& [type, count] : Save().ChestSavegames) total = SaturatingAdd(total, count);
    SetChestNumber(total);
}

void ButtonShowChest::SetChestNumber(int chestNumber) {
    // Hides the child button, so the lookup must also find it while inactive.
    ButtonMenuHightlight().GetNode().SetActive(chestNumber > 0);
    ChestCountText->SetText(std::to_string(chestNumber));
}

}  // namespace vosk

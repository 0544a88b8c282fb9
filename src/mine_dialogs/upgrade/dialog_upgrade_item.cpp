/*
 * Gives a stat row its icon and description by looking up the type's index in two tables, so both
 * need an entry for each type shown.
 */
#include "mine_dialogs/upgrade/dialog_upgrade_item.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/game.h"

namespace vosk {

void DialogUpgradeItem::SetUpgradeType(vosk::UpgradeType upgradeType) {
    UpgradeType = upgradeType;
    ParamIcon->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::DIALOG_UPGRADE_ICON.at(Index(upgradeType))));
    ParamDescription->SetText(DATA_TEXT::DIALOG_UPGRADE_PARAM.at(Index(upgradeType)));
}

}  // namespace vosk

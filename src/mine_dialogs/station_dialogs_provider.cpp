/*
 * Picks the upgrade or manager dialog for a station's area and hands it back without showing it.
 * Elevator and ground have a dialog each, and the tier is ignored for them. All shafts share one
 * corridor dialog, so the tier must be written into it before it is returned.
 */
#include "mine_dialogs/station_dialogs_provider.h"

#include "mine_dialogs/managers/dialog_manager.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/upgrade/dialog_upgrade.h"
#include "shell/game.h"

namespace vosk {

BaseDialog& StationDialogsProvider::Upgrade(ManagerArea area, int tier) {
    switch (area) {
        case ManagerArea::Elevator: return Dialogs().DialogUpgradeElevator();
        case ManagerArea::Ground: return Dialogs().DialogUpgradeGround();
        case ManagerArea::Corridor: break;
    }
    // Only the corridor case gets here. The tier stays set until the next corridor request
    // replaces it.
    DialogUpgrade& dialog = Dialogs().DialogUpgradeCorridor();
    dialog.CurrentCorridorTier = tier;
    return dialog;
}

BaseDialog& StationDialogsProvider::Managers(ManagerArea area, int tier) {
    switch (area) {
        case ManagerArea::Elevator: return Dialogs().DialogManagerElevator();
        case ManagerArea::Ground: return Dialogs().DialogManagerGround();
        case ManagerArea::Corridor: break;
    }
    DialogManager& dialog = Dialogs().DialogManagerCorridor();
    dialog.CurrentCorridorTier = tier;
    return dialog;
}

void StationDialogsProvider::Reload(DialogManagerItem& card) {
    card.OnLoadManagerSaveGame();
}

}  // namespace vosk

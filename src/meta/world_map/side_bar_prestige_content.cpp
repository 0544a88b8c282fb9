/*
 * A prestige row that rereads its mine from the save in every Update, so its figures follow
 * changes while the bar is open. Init only has to name the mine and show the row.
 */
#include "meta/world_map/side_bar_prestige_content.h"

#include "engine/text/text.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void SideBarPrestigeContent::Awake() {
    BaseWorldmapController::Awake();
    // The indices are read at the click, not here, so a row reused for another mine opens the
    // right dialog.
    GetNode().Get<UIButtonController>()->OnClickCallback = [this] { OpenPrestigeDialog(ContinentIndex, MineIndex); };
}

void SideBarPrestigeContent::Init(int continentIndex, int mineIndex) {
    ContinentIndex = continentIndex;
    MineIndex = mineIndex;
    MineIcon->SetText(DATA_RESOURCES::TEXT_SPRITE::RESOURCE[continentIndex][mineIndex]);
    GetNode().SetActive(true);
}

void SideBarPrestigeContent::Update() {
    const int order = MineOrder(ContinentIndex, MineIndex);
    // Throws if the mine is not in the save, so Init must have been given a bought mine.
    const MineSavegame& mine = *Save().Mines.at(order);
    IdleCashText->SetText(NumberFormatter::MinifyFormat(mine.IdleCash) + "/s");
    PrestigeCount->SetText(mine.PrestigeCount == 0 ? std::string() : std::to_string(mine.PrestigeCount));
    // Its badge, which would be an empty disc.
    PrestigeCount->GetNode().Parent()->SetActive(mine.PrestigeCount != 0);
    IdleCashTypeText->SetText(std::string("Idle ") + DATA_TEXT::CASH::LIST[ContinentIndex]);
    IncomeText->SetText(NumberFormatter::MinifyIncomeFactor(GetMineFactor(order, -1)) + "x");
}

}  // namespace vosk

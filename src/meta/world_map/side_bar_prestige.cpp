/*
 * Fills the prestige bar when it opens, reusing rows by mine index and leaving their figures to
 * the rows themselves. The separators are moved along with the rows, and SlideIn comes last so
 * that it fits the finished list.
 */
#include "meta/world_map/side_bar_prestige.h"

#include "meta/world_map/side_bar_prestige_content.h"
#include "meta/world_map/world_map_controller.h"
#include "shell/game.h"

namespace vosk {

const Node& SideBarPrestige::SlideEnd() const {
    return *WorldMapController()->SideBarPrestigeEndX;
}

void SideBarPrestige::OnShow() {
    Open();
    const int continents = Save().CurrentContinentUnlocked;
    SeperatorCash->SetActive(continents > 0);
    SeperatorSandCash->SetActive(continents > 1);

    const int mines = static_cast<int>(Save().Mines.size());
    for (int i = 0; i < mines; ++i) {
        if (std::ssize(SideBarPrestigeContents) < i + 1) {
            SideBarPrestigeContents.push_back(
                &InstantiateTemplate<SideBarPrestigeContent>(DATA_RESOURCES::PREFAB::SIDE_BAR_PRESTIGE_CONTENT));
        }
        SideBarPrestigeContent& row = *SideBarPrestigeContents[i];
        const MineSavegame& mine = *Save().Mines[i];
        // Init also activates the row, which brings back one hidden by an earlier opening.
        row.Init(mine.ContinentIndex, mine.MineIndex);
        row.GetNode().SetParent(*ScrollViewContent);
        row.GetNode().SetAsLastSibling();
        row.Seperator->SetActive(i != mines - 1 && i % MinesPerContinent != MinesPerContinent - 1);
        // The separator moves behind each new row of its block and so ends up after the last one.
        // Sakura's block is the final one and needs none.
        if (i < MinesPerContinent) {
            SeperatorCash->SetAsLastSibling();
        } else if (i < 2 * MinesPerContinent) {
            SeperatorSandCash->SetAsLastSibling();
        }
    }
    for (int i = mines; i < std::ssize(SideBarPrestigeContents); ++i) {
        SideBarPrestigeContents[i]->GetNode().SetActive(false);
    }

    SlideIn();
}

}  // namespace vosk

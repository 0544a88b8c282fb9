/*
 * Fills in the fixed parts of a collect row; the changing amounts are written from outside by the
 * bar.
 */
#include "meta/world_map/side_bar_collect_content.h"

#include "engine/text/text.h"
#include "shell/game.h"

namespace vosk {

void SideBarCollectContent::Init(int continentIndex, int mineIndex) {
    ContinentIndex = continentIndex;
    MineIndex = mineIndex;
    MainText->SetText(DATA_RESOURCES::TEXT_SPRITE::RESOURCE[continentIndex][mineIndex]);
    const int current = Save().CurrentMine;
    // With 5 mines per continent, a CurrentMine of 7 is continent 1, mine 2.
    IsCurrentMine = continentIndex == current / MinesPerContinent && mineIndex == current % MinesPerContinent;
    PlusText->SetActive(!IsCurrentMine);
    if (IsCurrentMine) CoinText->SetText("Current Mine");
}

}  // namespace vosk

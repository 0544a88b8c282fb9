#include "meta/world_map/side_bar_prestige.h"

#include "meta/world_map/side_bar_prestige_content.h"
#include "meta/world_map/world_map_controller.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void SideBarPrestige::Start() {
    BaseWorldmapController::Start();
    ButtonClose->OnClickCallback = [this] { OnClickClose(); };
}

float SideBarPrestige::OriginalX() {
    if (!_OriginalX) _OriginalX = GetNode().LocalPosition().x;
    return *_OriginalX;
}

float SideBarPrestige::TweenDelta() {
    return OriginalX() - WorldMapController()->SideBarPrestigeEndX->LocalPosition().x;
}

void SideBarPrestige::OnShow() {
    IsShow = true;
    GetNode().SetActive(true);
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
        row.Init(mine.ContinentIndex, mine.MineIndex);
        row.GetNode().SetParent(*ScrollViewContent);
        row.GetNode().SetAsLastSibling();
        row.Seperator->SetActive(i != mines - 1 && i % MinesPerContinent != MinesPerContinent - 1);
        if (i < MinesPerContinent) {
            SeperatorCash->SetAsLastSibling();
        } else if (i < 2 * MinesPerContinent) {
            SeperatorSandCash->SetAsLastSibling();
        }
    }
    for (int i = mines; i < std::ssize(SideBarPrestigeContents); ++i) {
        SideBarPrestigeContents[i]->GetNode().SetActive(false);
    }

    TweenShow.Kill();
    TweenShow = Animate().LocalMoveX(OriginalX() - TweenDelta(), WorldMapController::TweenTime);
}

void SideBarPrestige::OnHide() {
    IsShow = false;
    TweenShow.Kill();
    TweenShow = Animate().LocalMoveX(OriginalX(), WorldMapController::TweenTime);
}

void SideBarPrestige::OnClickClose() {
    WorldMapController()->CloseSideBar();
}

}  // namespace vosk

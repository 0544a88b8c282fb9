#pragma once

#include <vector>

#include "meta/world_map/side_bar.h"

namespace vosk {

class AdButtonController;
class SideBarCollectContent;
class UIButtonController;

/// The bar that slides in with every bought mine and the idle cash it has piled up. Per continent, one video collects
/// that of all the other mines there, multiplied, and another doubles the income of all of them.
class SideBarCollect : public SideBar {
public:
    // The collect and boost buttons and the total, by continent.
    UIButtonController* ButtonCollectx2 = nullptr;
    UIButtonController* ButtonBoostx2 = nullptr;
    Text* TextTotalCash = nullptr;
    UIButtonController* ButtonCollectSandCashx2 = nullptr;
    UIButtonController* ButtonBoostSandCashx2 = nullptr;
    Text* TextTotalSandCash = nullptr;
    UIButtonController* ButtonCollectSakuraCashx2 = nullptr;
    UIButtonController* ButtonBoostSakuraCashx2 = nullptr;
    Text* TextTotalSakuraCash = nullptr;
    /// By mine order; made when first needed and kept.
    std::vector<SideBarCollectContent*> SideBarCollectContents;
    // The idle cash of the other mines of each continent, as the last frame saw it.
    double TotalCash = 0;
    double TotalSandCash = 0;
    double TotalSakuraCash = 0;

    static void BuildView(Node& root);

    void OnShow();

    /// The rewards of the videos.
    void OnClickCollectContinent(ContinentType continentType);
    void Boostx2Continent(ContinentType continentType);

protected:
    void Start() override;
    const Node& SlideEnd() const override;

private:
    void Update() override;
    /// Moves the entry of the list that holds `node` to its end.
    void MoveToEnd(Node& node) const;
    void WireVideo(UIButtonController* button, ContinentType continent, bool collect);
    /// The button's ad component.
    static AdButtonController& Ad(UIButtonController* button);
};

}  // namespace vosk

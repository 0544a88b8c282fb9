#pragma once

#include <vector>

#include "meta/world_map/side_bar.h"

namespace vosk {

class SideBarPrestigeContent;

/// The bar that slides in with every bought mine, its income and prestige; a row opens that mine's prestige.
class SideBarPrestige : public SideBar {
public:
    /// By mine order; made when first needed and kept.
    std::vector<SideBarPrestigeContent*> SideBarPrestigeContents;

    static void BuildView(Node& root);

    void OnShow();

protected:
    const Node& SlideEnd() const override;
};

}  // namespace vosk

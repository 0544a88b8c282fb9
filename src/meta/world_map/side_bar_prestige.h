#pragma once

#include <optional>
#include <vector>

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

class SideBarPrestigeContent;
class UIButtonController;

/// The bar that slides in with every bought mine, its income and prestige; a row opens that mine's prestige.
class SideBarPrestige : public BaseWorldmapController {
public:
    UIButtonController* ButtonClose = nullptr;
    Node* ScrollViewContent = nullptr;
    Node* SeperatorCash = nullptr;
    Node* SeperatorSandCash = nullptr;
    /// By mine order; made when first needed and kept.
    std::vector<SideBarPrestigeContent*> SideBarPrestigeContents;
    bool IsShow = false;
    Tween TweenShow;

    static void BuildView(Node& root);

    float OriginalX();
    float TweenDelta();

    void OnShow();
    void OnHide();
    void OnClickClose();

protected:
    void Start() override;

private:
    std::optional<float> _OriginalX;
};

}  // namespace vosk

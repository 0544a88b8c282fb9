#pragma once

#include <optional>

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

class UIButtonController;

/// What the two bars of the map share: a list of the bought mines, in blocks by continent, that slides in from the
/// map's edge and back out.
class SideBar : public BaseWorldmapController {
public:
    UIButtonController* ButtonClose = nullptr;
    Node* ScrollViewContent = nullptr;
    /// After the Grass and after the Sand block.
    Node* SeperatorCash = nullptr;
    Node* SeperatorSandCash = nullptr;
    bool IsShow = false;
    Tween TweenShow;

    /// Where the bar rests, out of view.
    float OriginalX();
    /// How far the bar slides in.
    float TweenDelta();

    void OnHide();
    void OnClickClose();

protected:
    void Start() override;
    /// Shows the bar where it rests; it slides in once filled.
    void Open();
    /// Fits the bar to its filled list and slides it in.
    void SlideIn();
    /// Its local x is where the bar slides to.
    virtual const Node& SlideEnd() const = 0;

private:
    std::optional<float> _OriginalX;
    /// The height it was built with, from the top bar to the bottom one.
    std::optional<float> _TallestHeight;
};

}  // namespace vosk

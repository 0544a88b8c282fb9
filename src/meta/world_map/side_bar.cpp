/*
 * A subclass calls Open, fills its list and then calls SlideIn, which tweens the bar to SlideEnd's
 * x, while OnHide tweens it back and leaves the node active.
 */
#include "meta/world_map/side_bar.h"

#include "engine/ui/scroll_view.h"
#include "meta/world_map/world_map_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void SideBar::Start() {
    BaseWorldmapController::Start();
    ButtonClose->OnClickCallback = [this] { OnClickClose(); };
}

float SideBar::OriginalX() {
    // Stored on the first call, so that call must come before the bar moves.
    if (!_OriginalX) _OriginalX = GetNode().LocalPosition().x;
    return *_OriginalX;
}

float SideBar::TweenDelta() {
    // Resting at 900 with the end at 300 gives 600; a bar that slides right gets a negative
    // number.
    return OriginalX() - SlideEnd().LocalPosition().x;
}

void SideBar::Open() {
    IsShow = true;
    GetNode().SetActive(true);
}

void SideBar::SlideIn() {
    if (!_TallestHeight) _TallestHeight = GetNode().Size().y;
    ScrollViewContent->Parent()->Get<ScrollView>()->FitBoxToContent(GetNode(), *_TallestHeight);
    TweenShow.Kill();
    TweenShow = Animate().LocalMoveX(OriginalX() - TweenDelta(), WorldMapController::TweenTime);
}

void SideBar::OnHide() {
    IsShow = false;
    TweenShow.Kill();
    TweenShow = Animate().LocalMoveX(OriginalX(), WorldMapController::TweenTime);
}

void SideBar::OnClickClose() {
    WorldMapController()->CloseSideBar();
}

}  // namespace vosk

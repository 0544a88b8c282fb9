#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/world_map/pinch.h"
#include "meta/world_map/world_map_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float ZoomStep = 0.2F;
/// A pinch moves in smaller steps, one for each fixed step of the engine.
constexpr float PinchShare = 0.4F;
/// A scale this close to the smallest counts as the smallest.
constexpr float ScaleTolerance = 0.001F;

/// Within ±`half`; a picture narrower than the screen stays in the middle.
float Confine(float value, float half) {
    return half > 0 ? std::clamp(value, -half, half) : 0;
}

}  // namespace

void WorldMapController::FixedUpdate() {
    CheckPinch();
}

void WorldMapController::CheckPinch() {
    if (const auto spread = TakePinch(*scrollRect)) Zoom(*spread, true);
}

void WorldMapController::Zoom(float direction, bool pinching, std::optional<Vec2> focus) {
    const float step = pinching ? ZoomStep * PinchShare : ZoomStep;
    const float before = viewPort->Scale().x;
    float scale = before;
    if (direction > 0) {
        scale += step;
        if (scale >= maxScale) scale = maxScale;
    } else if (direction < 0) {
        scale -= step;
        if (scale <= minScale) scale = minScale;
    }
    viewPort->SetScale(scale);

    if (focus && scale != before) {
        // The point of the picture under `focus` stays under it.
        const Vec2 local = viewPort->Parent()->ToWorld().Inverse().Point(*focus);
        const Vec2 position = viewPort->AnchoredPosition();
        viewPort->SetAnchoredPosition(local - (local - position) * (scale / before));
    }
    preventScrollOut();
    TuckTabsWhileZoomed();
}

void WorldMapController::TuckTabsWhileZoomed() {
    const bool zoomed = viewPort->Scale().x > minScale + ScaleTolerance;
    if (zoomed == tabsTucked_) return;
    tabsTucked_ = zoomed;
    // An open side bar keeps its tab by its edge; closing it brings the tabs to where they now rest.
    if (SideBarClickout->GetNode().IsActiveSelf()) return;
    ButtonCollectTweener.Kill();
    ButtonPrestigeTweener.Kill();
    ButtonCollectTweener = Animate(ButtonCollect->GetNode()).LocalMoveX(ButtonCollectRestX(), TweenTime);
    ButtonPrestigeTweener = Animate(ButtonPrestige->GetNode()).LocalMoveX(ButtonPrestigeRestX(), TweenTime);
}

void WorldMapController::preventScrollOut() {
    const Vec2 size = background->GetNode().Size();
    const Vec2 scale = viewPort->Scale();
    const float halfW = (size.x * scale.x - _Wcanvas) * 0.5F;
    const float halfH = (size.y * scale.y - _Hcanvas) * 0.5F;
    const Vec2 position = viewPort->AnchoredPosition();
    viewPort->SetAnchoredPosition({Confine(position.x, halfW), Confine(position.y, halfH)});
}

}  // namespace vosk

/*
 * Moves the content node for drags, the wheel, glides and calls from code. These all end in
 * Scroll, so the limits of the box are kept in one place. A drag also adds its shifts up in
 * dragged_, which LateUpdate turns into a speed and, once the drag is over, into a glide. The
 * stage's list holds a view from Awake to OnDestroy, and ConfineAll walks that list.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/time/frame_time.h"
#include "engine/ui/layout.h"

namespace vosk::engine {
namespace {

constexpr float WheelStep = 140;       // Pixels.
constexpr float SpeedMemory = 0.05F;   // Seconds of a drag that shape the glide after it.
constexpr float GlideSeconds = 0.45F;  // In which a glide slows to 1/e of its speed.
constexpr float RestingSpeed = 10;     // Pixels a second.

}  // namespace

float ScrollView::OffsetY() const {
    return std::clamp(ContentBounds().max.y - GetNode().LocalRect().max.y, 0.0F, MaxOffsetY());
}

void ScrollView::SetOffsetY(float offset) {
    RebuildLayout(GetNode());
    StopGlide();
    // Y grows upwards, so a larger offset lifts the content's top further above the box's top. The
    // shift is the wanted top less the present one.
    Scroll({0, GetNode().LocalRect().max.y + std::clamp(offset, 0.0F, MaxOffsetY()) - ContentBounds().max.y});
}

float ScrollView::MaxOffsetY() const {
    return std::max(ContentBounds().Height() - GetNode().Size().y, 0.0F);
}

void ScrollView::FitBoxToContent(Node& box, float tallest) {
    RebuildLayout(box);
    // With a box of 900 and a view of 600 the other parts take 300. Content of 1000 then asks for
    // 1300, and a tallest of 1200 cuts that. The second rebuild hands the new height down to the
    // view.
    const float others = box.Size().y - GetNode().Size().y;
    box.SetHeight(std::min(others + ContentBounds().Height(), tallest));
    RebuildLayout(box);
}

void ScrollView::Reveal(const Node& target) {
    RebuildLayout(GetNode());
    StopGlide();

    // Not by way of the world, since a dialog that is about to open may have no scale yet.
    Affine toView;
    for (const Node* node = &target; node && node != &GetNode(); node = node->Parent()) {
        toView = node->ToParent() * toView;
    }
    const Rect bounds = toView.Bounds(target.LocalRect());
    const Rect box = GetNode().LocalRect();
    // Of a target larger than the box, the left and the top are shown.
    Scroll({std::max(std::min(box.max.x - bounds.max.x, 0.0F), box.min.x - bounds.min.x),
            std::min(std::max(box.min.y - bounds.min.y, 0.0F), box.max.y - bounds.max.y)});
}

void ScrollView::StopGlide() {
    velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    StopGlide();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 shift = GetNode().ToWorld().Inverse().Direction(event.delta);
    dragged_ += shift;
    Scroll(shift);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnWheel(const PointerEvent& event, float steps) {
    // Called through a copy, so the handler may replace or clear WheelOverride while it runs.
    if (const auto wheelOverride = WheelOverride) return wheelOverride(event, steps);
    StopGlide();
    Scroll(axes_ == Axes::Horizontal ? Vec2{steps * WheelStep, 0} : Vec2{0, -steps * WheelStep});
}

void ScrollView::ConfineAll() {
    for (ScrollView* view : Use<Stage>().scrollViews) {
        if (view->GetNode().IsActive()) view->Scroll({});
    }
}

void ScrollView::Awake() {
    Use<Stage>().scrollViews.push_back(this);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    dragged_ = {};
    StopGlide();
}

void ScrollView::OnDestroy() {
    std::erase(Use<Stage>().scrollViews, this);
}

void ScrollView::LateUpdate() {
    const float delta = Time().delta;
    if (delta == 0) return;

    // A shift left over from the frame in which the drag ended still counts towards the speed.
    if (dragging_ || dragged_ != Vec2{}) {
        // The old speed's weight depends on the time passed: about 72% over a 60th of a second,
        // 37% over 0.05 s.
        velocity_ = Lerp(std::exchange(dragged_, {}) / delta, velocity_, std::exp(-delta / SpeedMemory));
        return;
    }
    const bool caught = Inputs().PointerWentDown() && GetNode().WorldRect().Contains(Inputs().PointerPosition());
    if (caught || velocity_.Length() < RestingSpeed) return StopGlide();
    velocity_ = velocity_ * std::exp(-delta / GlideSeconds);
    Scroll(velocity_ * delta);
}

Rect ScrollView::ContentBounds() const {
    return content_.ToParent().Bounds(content_.LocalRect());
}

void ScrollView::Scroll(Vec2 shift) {
    const Rect box = GetNode().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 position = content_.AnchoredPosition();

    // For a box from 0 to 600 and content from -400 to 600, least is 0 and most is 400, so a shift
    // of 500 becomes 400. Content smaller than the box has least above most, which std::clamp does
    // not allow, and goes back to its anchored zero.
    const auto scrollAlong = [&](Axis axis) {
        const float least = box.max.*axis - bounds.max.*axis;
        const float most = box.min.*axis - bounds.min.*axis;
        const bool covers = least <= most;
        const float allowed = covers ? std::clamp(shift.*axis, least, most) : -(position.*axis);
        // A glide that meets the edge ends on that axis alone.
        if (!dragging_ && allowed != shift.*axis) velocity_.*axis = 0;
        position.*axis += allowed;
    };
    if (axes_ != Axes::Vertical) scrollAlong(&Vec2::x);
    if (axes_ != Axes::Horizontal) scrollAlong(&Vec2::y);
    content_.SetAnchoredPosition(position);
}

}  // namespace vosk::engine

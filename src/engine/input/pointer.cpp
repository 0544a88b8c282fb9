#include "engine/input/pointer.h"

#include "engine/input/bubbling.h"
#include "engine/input/input.h"
#include "engine/time/frame_time.h"

namespace vosk::engine {
namespace {

constexpr float DragThreshold = 20;     // Pixels.
constexpr float RepeatDistance = 60;    // Pixels between the presses of a double click.
constexpr double RepeatSeconds = 0.35;  // From press to press.

}  // namespace

void Pointer::Press() {
    Node* hit = HitTest(position_);
    Node* tapped = TapReceiver(hit);
    const bool repeats = mayClick_ && tapped == tapped_ && Time().real - pressTime_ <= RepeatSeconds &&
                         (position_ - pressPosition_).Length() <= RepeatDistance;

    held_ = true;
    tapped_ = tapped;
    dragged_ = Receiver<DragHandler>(hit);
    pressPosition_ = dragPosition_ = position_;
    pressTime_ = Time().real;
    clickCount_ = repeats ? clickCount_ + 1 : 1;
    onUI_ = hit && hit->IsUI();
    left_ = dragging_ = false;
    mayClick_ = true;
    Send(tapped, &TapHandler::OnPointerDown, Event());
}

void Pointer::MoveTo(Vec2 position) {
    if (std::exchange(position_, position) == position || !held_) return;

    // The world moves along with a drag, so its boxes stay under the pointer: there, distance alone ends a tap.
    if (!dragging_ && (dragged_ || !onUI_) && (position_ - pressPosition_).Length() > DragThreshold) {
        dragging_ = true;
        CancelClick();
        Send(dragged_.Get(), &DragHandler::OnBeginDrag, Event());
    }
    if (dragging_) {
        Send(dragged_.Get(), &DragHandler::OnDrag, Event());
        dragPosition_ = position_;
    } else if (tapped_ && !left_ && !IsOverTapped()) {
        LeaveTapped();
    }
}

void Pointer::Release() {
    held_ = false;
    // Judged first, since a handler may move or hide things as the press ends.
    mayClick_ = mayClick_ && IsOverTapped();
    const PointerEvent event = Event();
    Send(tapped_.Get(), &TapHandler::OnPointerUp, event);
    if (mayClick_) Send(tapped_.Get(), &TapHandler::OnPointerClick, event);
    if (dragging_) Send(dragged_.Get(), &DragHandler::OnEndDrag, event);
}

void Pointer::CancelClick() {
    mayClick_ = false;
    if (held_) LeaveTapped();
}

void Pointer::TurnWheel(float steps) const {
    const PointerEvent event{.position = position_, .pressPosition = position_, .time = Time().real};
    Send(Receiver<WheelHandler>(HitTest(position_)), &WheelHandler::OnWheel, event, steps);
}

PointerEvent Pointer::Event() const {
    return {position_, pressPosition_, position_ - dragPosition_, Time().real, clickCount_};
}

bool Pointer::IsOverTapped() const {
    return TapReceiver(HitTest(position_)) == tapped_;
}

void Pointer::LeaveTapped() {
    if (!std::exchange(left_, true)) Send(tapped_.Get(), &TapHandler::OnPointerExit, Event());
}

}  // namespace vosk::engine

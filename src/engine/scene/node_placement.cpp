/*
 * Works out where a node lies from its anchors, pivot, size, scale and rotation, and passes on
 * changes to drawing and layout. A setter stores its value and, if that differs, calls `Changed`,
 * which marks the draw cache stale and drops the cached world transforms. `ToWorld` rebuilds a
 * transform only when asked, parent first, and keeps it. Sizes are not kept: `Size` asks the
 * parent again each time while the anchors lie apart.
 */
#include "engine/scene/node.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/screen.h"

namespace vosk::engine {

void Node::Changed(Change change) {
    InvalidateBounds();
    switch (change) {
        case Change::Placement: ForgetWorld(); break;
        case Change::Box:
            ForgetWorld();
            InvalidateLayout();
            // Children are placed by shares of this box, so they may move with it. Only a child
            // whose anchors lie apart also changes size and has to pass the change on to its own
            // children as a box.
            for (const auto& child : children_) {
                const bool stretched = child->anchorMin_ != child->anchorMax_;
                child->Changed(stretched ? Change::Box : Change::Placement);
            }
            break;
        case Change::Children:
            if (roles_.layout) InvalidateLayout();
            break;
    }
}

void Node::ForgetWorld() {
    // A known transform implies known ones on the nodes it was built from, so nothing that depends
    // on an unknown node is left to clear.
    if (!worldKnown_) return;
    worldKnown_ = false;
    for (const auto& child : children_) child->ForgetWorld();
}

void Node::InvalidateLayout() {
    // An inactive node asks again when it is activated.
    if (active_) Use<LayoutQueue>().Add(*this);
}

void Node::InvalidateBounds() {
    drawCache_.changedItself = true;
    MarkStale();
}

void Node::InvalidatePicture() {
    // Only the pictures of canvases are kept from frame to frame; in the world only the bounds count.
    if (ui_) MarkStale();
}

void Node::MarkStale() {
    // An inactive node stays stale, and tells its parent when it is activated.
    for (Node* node = this; !node->drawCache_.stale; node = node->parent_) {
        // Set before the node is listed, so that further changes stop here and do not list it with
        // its parent again.
        node->drawCache_.stale = true;
        node->drawCache_.revision = DrawCache::NewRevision();
        if (!node->parent_) break;
        node->parent_->drawCache_.staleChildren.push_back(node);
    }
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    // With a parent 200 wide, its pivot at 0.5 and both anchors at 1, this gives 200 * (1 - 0.5) =
    // 100 to the right of the parent's pivot.
    return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Vec2 Node::AnchorSpan() const {
    if (!parent_ || anchorMin_ == anchorMax_) return {};
    return parent_->Size() * (anchorMax_ - anchorMin_);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + anchoredPosition_;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetLocalAxis(float Vec2::*axis, float value) {
    // The same sums as reading the local position and setting it back, with the anchor point found once.
    const Vec2 anchor = AnchorPoint();
    Vec2 local = anchor + anchoredPosition_;
    local.*axis = value;
    SetAnchoredPosition(local - anchor);
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position) Changed(Change::Placement);
}

void Node::SetPosition(Vec2 position) {
    const Affine above = parent_ ? parent_->ToWorld() : Affine{};
    // A parent flattened to a scale of 0 has no inverse; the node then stays where it is.
    if (above.Determinant() != 0) SetLocalPosition(above.Inverse().Point(position));
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) Changed(Change::Placement);
}

void Node::SetRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) Changed(Change::Placement);
}

Affine Node::ToWorld() const {
    if (!worldKnown_) {
        if (isScreen_) {
            world_ = {.origin = ScreenSize() * pivot_};
        } else {
            world_ = parent_ ? parent_->ToWorld() * ToParent() : ToParent();
        }
        worldKnown_ = true;
    }
    return world_;
}

void Node::SetWorldPlacement(const Affine& world) {
    SetPosition(world.origin);
    const Affine local = parent_->ToWorld().Inverse() * world;
    // Past this point `xAxis` has a length, so the divisions by `scaleX` hold.
    if (local.Determinant() == 0) return;

    // A mirrored node stays mirrored on the same axis, rather than being turned half round.
    const float scaleX = std::copysign(local.xAxis.Length(), scale_.x);
    // With `scale_.x` at -1 and an x axis of (-1, 0), `scaleX` is -1 and the heading (1, 0): a
    // rotation of 0, not 180.
    const Vec2 heading = local.xAxis / scaleX;
    SetRotation(std::atan2(heading.y, heading.x) / Radians(1));
    SetScale({scaleX, local.Determinant() / scaleX});
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(Change::Box);
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) Changed(Change::Box);
}

Vec2 Node::Size() const {
    return isScreen_ ? ScreenSize() : AnchorSpan() + sizeDelta_;
}

void Node::SetSize(Vec2 size) {
    // Between anchors at 0 and 1 in a parent 200 wide, a width of 150 is stored as -50; if the
    // parent grows to 300, the width becomes 250.
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) Changed(Change::Box);
}

void Node::Stretch(Insets insets) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({-insets.left - insets.right, -insets.bottom - insets.top});
    // With insets of 10 left and 20 right and a pivot of 0.5, the delta is -30 and the position 10
    // - 15 = -5. In a parent 100 wide the box is 70 wide and starts at 50 - 5 - 35 = 10.
    SetAnchoredPosition(Vec2{insets.left, insets.bottom} + sizeDelta_ * pivot_);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -size * pivot_;
    return {min, min + size};
}

}  // namespace vosk::engine

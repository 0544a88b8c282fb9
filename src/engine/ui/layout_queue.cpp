#include "engine/ui/layout_queue.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace vosk::engine {
namespace {

Layout* LayoutOf(const Node& node) {
    Layout* layout = node.GetRoles().layout;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

bool LayoutFits(const Node& node, Axis axis) {
    const Layout* layout = LayoutOf(node);
    return layout && layout->Fits(axis);
}

bool TextFits(const Node& node, Axis axis) {
    const Text* text = node.GetRoles().text;
    return text && (axis == &Vec2::x ? text->Style().fitWidth : text->Style().fitHeight);
}

bool HasWork(const Node& node) {
    return LayoutOf(node) || TextFits(node, &Vec2::x) || TextFits(node, &Vec2::y);
}

Node& TopOfChain(Node& node) {
    return IsPlacedByLayout(node) ? TopOfChain(*node.Parent()) : node;
}

void ArrangeChain(Node& node, Axis axis) {
    Layout* layout = LayoutOf(node);
    if (!layout) return;
    layout->Arrange(axis);
    for (const auto& child : node.Children()) {
        if (IsPlacedByLayout(*child)) {
            ArrangeChain(*child, axis);
        } else {
            child->InvalidateLayout();  // It may have been queued as a link of this chain before it was ignored.
        }
    }
}

}  // namespace

bool IsPlacedByLayout(const Node& node) {
    const LayoutItem* item = node.GetRoles().item;
    return node.Parent() && LayoutOf(*node.Parent()) && node.IsActiveSelf() && !(item && item->ignored);
}

bool FitsContent(const Node& node, Axis axis) {
    return LayoutFits(node, axis) || TextFits(node, axis);
}

float PreferredSize(const Node& node, Axis axis) {
    if (LayoutFits(node, axis)) return LayoutOf(node)->Measure(axis);
    if (TextFits(node, axis)) return node.GetRoles().text->PreferredSize().*axis;
    // A layout draws the anchors together, so the parent's size must not count.
    return std::max(node.SizeDelta().*axis, 0.0F);
}

void SetSizeAlong(Node& node, Axis axis, float size) {
    Vec2 delta = node.SizeDelta();
    const float anchorSpan = node.Size().*axis - delta.*axis;
    delta.*axis = size - anchorSpan;
    node.SetSizeDelta(delta);
}

void LayoutQueue::Add(Node& node) {
    if (node.layoutQueued_) return;
    if (node.roles_.item && node.parent_ && LayoutOf(*node.parent_)) Add(*node.parent_);  // It may just have left.
    Node& top = TopOfChain(node);
    if (top.layoutQueued_ || !HasWork(top)) return;
    top.layoutQueued_ = true;
    tops_.emplace_back(top);
}

void LayoutQueue::RebuildQueued() {
    // A rebuild may queue the chains below its own, but never one above.
    for (std::size_t i = 0; i < tops_.size(); ++i) {
        Node* node = tops_[i];
        if (!node) continue;
        node->layoutQueued_ = false;
        if (node->IsActive()) RebuildChain(TopOfChain(*node));
    }
    tops_.clear();
}

void LayoutQueue::RebuildTree(Node& root) {
    RebuildQueued();
    RebuildChain(TopOfChain(root));
    RebuildBelow(root);
}

void LayoutQueue::RebuildBelow(const Node& node) {
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (!IsPlacedByLayout(*child)) RebuildChain(*child);
        RebuildBelow(*child);
    }
}

void LayoutQueue::RebuildChain(Node& top) {
    // Counting as queued, the chain is not queued again by the changes that it makes itself.
    const bool wasQueued = std::exchange(top.layoutQueued_, true);
    for (const Axis axis : {&Vec2::x, &Vec2::y}) {
        if (FitsContent(top, axis)) SetSizeAlong(top, axis, PreferredSize(top, axis));
        ArrangeChain(top, axis);
    }
    top.layoutQueued_ = wasQueued;
}

}  // namespace vosk::engine

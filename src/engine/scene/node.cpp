/*
 * Keeps the tree of nodes: ownership, sibling order, activity, and whether a node lies under a
 * canvas. SetParent and SetSiblingIndex move a node through Detach and Insert, which keep its
 * siblingIndex_ equal to its place in the list; roots use the stage's list in place of a parent's.
 * Activity is spread over the whole subtree before components are told, because their callbacks
 * may change the tree. Destroy marks a node and queues it with the stage.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_manager.h"
#include "engine/scene/stage.h"

namespace vosk::engine {
namespace {

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Last in, first out, and before the children: a component may rely on both in its destructor.
    roles_ = {};
    while (!components_.empty()) {
        // Taken off the list first, so the destructor, which runs at the end of this block, no
        // longer finds the component there.
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
}

Node& Node::Create(std::string name) {
    return Stage::AddNode(std::move(name), Scenes().ActiveRoot());
}

Node& Node::AddChild(std::string name, bool active) {
    Node& child = Stage::AddNode(std::move(name), *this);
    if (IsFrozen()) child.Freeze();
    child.SetActive(active);
    return child;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    if (IsFrozen()) added.MarkFrozen();
    RefreshSpace();
    Changed(Change::Box);
    // Comes last, because it may run Awake and OnEnable, which can then rely on the node, its
    // space and the frozen mark.
    added.Reconcile();
}

void Node::Destroy() {
    if (doomed_ || !GetLife()->object) return;
    doomed_ = true;
    Use<Stage>().doomed_.push_back(this);
}

void Node::DestroyChildren() {
    // Deactivating runs callbacks that may add or move children, so the loop goes over a copy of
    // the list.
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    for (Node* child : children) {
        // Doomed before it is deactivated, so that OnDisable already finds IsDoomed true.
        child->Destroy();
        child->SetActive(false);
    }
}

bool Node::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void Node::Freeze() {
    Visit([](Node& node) {
        node.MarkFrozen();
        for (const auto& component : node.components_) component->MarkFrozen();
    });
}

void Node::ExpireHandles() {
    Visit([](Node& node) {
        node.Expire();
        for (const auto& component : node.components_) component->Expire();
    });
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (parent_) parent_->Changed(Change::Children);
    RefreshActive();
}

void Node::SetHeld(bool held) {
    if (held_ == held) return;
    held_ = held;
    if (parent_) parent_->Changed(Change::Children);
    RefreshActive();
}

void Node::RefreshActive() {
    // Every flag is settled before the first callback, which may then do with the tree as it likes.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Reconcile();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !held_ && (!parent_ || parent_->active_);
    // Nodes below depend on this flag and their own, so where it stays the same the subtree needs
    // no visit. A child switched off itself stops the spread when its parent is turned on.
    if (active_ == active) return;
    active_ = active;
    drawCache_.changedItself = true;
    InvalidateLayout();
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        // Disabled components are listed too, since Awake does not wait for enabling.
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActive(affected);
}

void Node::RefreshSpace() {
    const bool underCanvas = parent_ && parent_->ui_;
    // A canvas below another canvas is not a screen of its own, but part of the outer one.
    const bool isScreen = roles_.canvas && !underCanvas;
    const bool ui = underCanvas || isScreen;
    if (ui_ == ui && isScreen_ == isScreen) return;
    ui_ = ui;
    isScreen_ = isScreen;
    for (const auto& child : children_) child->RefreshSpace();
    Changed(Change::Box);
}

void Node::SetParent(Node& parent, Keep keep) {
    if (parent_ == &parent) return;
    if (!parent_) throw std::invalid_argument("the root " + name_ + " cannot be given a parent");
    // Starts at the new parent itself, and throws before anything has moved.
    for (const Node* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::invalid_argument(Path() + " cannot be put below itself");
    }

    // Both are read while the node still hangs in its old place, as they may depend on the parent.
    const Affine world = ToWorld();
    const Vec2 size = Size();
    // The new parent is not the old one here, so its child count is the same before and after
    // Detach.
    Insert(Detach(), &parent, parent.ChildCount());
    if (keep == Keep::World) {
        SetSize(size);
        SetWorldPlacement(world);
    }
    if (parent.IsFrozen()) Freeze();
    // Left until the node is in place, since it compares with the new parent and may run
    // callbacks.
    RefreshActive();
}

// Depth first: everything below one child is searched before the next child. Inactive nodes are
// found too, and the node itself is not considered.
Node* Node::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* match = child->Find(name)) return match;
    }
    return nullptr;
}

void Node::SetSiblingIndex(int index) {
    // The index is the final place, counted with the node taken out. Among A, B, C, moving A to 2
    // gives B, C, A. SetAsLastSibling passes 3 there, which is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(GetSiblings().size()) - 1);
    if (index == siblingIndex_) return;
    // Remembered because Detach clears parent_.
    Node* parent = parent_;
    Insert(Detach(), parent, index);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(GetSiblings().size()));
}

bool Node::Precedes(const Node& other) const {
    // The deeper node is first raised to the other's depth. If they then meet, one is above the
    // other, and the upper one precedes; a node does not precede itself.
    const int deeper = DepthOf(*this) - DepthOf(other);
    const Node* mine = this;
    const Node* theirs = &other;
    for (int i = 0; i < deeper; ++i) mine = mine->parent_;
    for (int i = 0; i > deeper; --i) theirs = theirs->parent_;
    if (mine == theirs) return deeper < 0;
    // Climbs until both are siblings. Two roots share a null parent, so they are compared by their
    // place among the roots.
    while (mine->parent_ != theirs->parent_) {
        mine = mine->parent_;
        theirs = theirs->parent_;
    }
    return mine->siblingIndex_ < theirs->siblingIndex_;
}

// A node comes before its children. The visitor must not add or remove children, as the lists are
// being walked.
void Node::Visit(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children_) child->Visit(visit);
}

Node::Siblings& Node::GetSiblings() const {
    return parent_ ? parent_->children_ : Use<Stage>().roots_;
}

Node& Node::Insert(std::unique_ptr<Node> node, Node* parent, int index) {
    Node& inserted = *node;
    // Set before GetSiblings, which chooses the list by parent_.
    inserted.parent_ = parent;
    inserted.siblingIndex_ = index;
    Siblings& siblings = inserted.GetSiblings();
    for (auto later = siblings.begin() + index; later != siblings.end(); ++later) ++(*later)->siblingIndex_;
    siblings.insert(siblings.begin() + index, std::move(node));

    inserted.RefreshSpace();
    inserted.Changed(Change::Box);
    if (parent) parent->Changed(Change::Children);
    return inserted;
}

std::unique_ptr<Node> Node::Detach() {
    // Fetched while parent_ still names the old parent. From here until Insert the returned
    // pointer alone owns the subtree, so dropping it would destroy the nodes.
    Siblings& siblings = GetSiblings();
    std::unique_ptr<Node> self = std::move(siblings[siblingIndex_]);
    for (auto later = siblings.erase(siblings.begin() + siblingIndex_); later != siblings.end(); ++later) {
        --(*later)->siblingIndex_;
    }
    if (Node* parent = std::exchange(parent_, nullptr)) parent->Changed(Change::Children);
    return self;
}

}  // namespace vosk::engine

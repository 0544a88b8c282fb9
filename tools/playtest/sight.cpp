/*
 * Works out where nodes lie on the screen, how much of them is in view and whether a tap gets to
 * them. PlaceOf finds a box, VisiblePart clips it to the screen and the masks, and TapPoint tries
 * points in what is left until Reaches accepts one. IsTappable then asks whether the receiver at
 * that point would act. Nothing is cached: each call reads the scenes as they are at that moment.
 */
#include "playtest/sight.h"

#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/render/mask.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace vosk::playtest {
namespace {

using namespace engine;

// Puts a parent before its children and siblings in order; IsDrawnOver relies on this order.
void Collect(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (const auto& child : node.Children()) Collect(*child, nodes);
}

// A node is within itself. If either argument is null the answer is false, which Reaches needs
// when nothing receives the tap.
bool IsWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->Parent();
    return node != nullptr;
}

/// The node's own box, in the units of its world.
std::optional<Rect> OwnBounds(const Node& node) {
    // A collider goes before the node's rectangle, and that before the graphic's bounds; the first
    // one found decides.
    if (const auto* collider = node.Get<Collider>()) return node.ToWorld().Bounds(collider->Box());
    if (!node.LocalRect().IsEmpty()) return node.WorldRect();
    const auto* graphic = node.Get<Graphic>();
    if (graphic && graphic->IsEnabled() && !graphic->LocalBounds().IsEmpty()) return graphic->WorldBounds();
    return std::nullopt;
}

std::optional<Rect> Bounds(const Node& node) {
    std::optional<Rect> bounds = OwnBounds(node);
    // A box of its own ends the search, so children that stick out of it do not widen it.
    if (bounds) return bounds;
    for (const auto& child : node.Children()) {
        // UI and world children have different units, so a union of both would mean nothing.
        if (!child->IsActiveSelf() || child->IsUI() != node.IsUI()) continue;
        if (const auto inner = Bounds(*child)) bounds = bounds ? bounds->Union(*inner) : inner;
    }
    return bounds;
}

std::optional<Rect> OnScreen(const Node& node, const Rect& bounds) {
    if (node.IsUI()) return bounds;
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Rect{camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)};
}

bool IsDrawnOver(const Node& node, const Node& other) {
    // UI lies over the world. For two world nodes the answer is false either way round.
    if (!node.IsUI() || !other.IsUI()) return node.IsUI();
    // Both nodes need a Canvas on or above them, since the result is dereferenced.
    const int order = node.GetInParents<Canvas>()->Order();
    const int otherOrder = other.GetInParents<Canvas>()->Order();
    if (order != otherOrder) return order > otherOrder;
    const std::vector<Node*> nodes = AllNodes();
    // Within the same canvas order, the node later in the tree is drawn on top.
    return std::ranges::find(nodes, &node) > std::ranges::find(nodes, &other);
}

bool HoldsTapAction(const Node& node) {
    return HasTapAction(node) || std::ranges::any_of(node.Children(), [](const auto& child) {
               return child->IsActiveSelf() && HoldsTapAction(*child);
           });
}

bool Reaches(Vec2 point, const Node& node) {
    Node* hit = HitTest(point);
    const Node* receiver = TapReceiver(hit);
    // A node with its own action must receive the tap itself. One that merely holds such nodes,
    // like a panel of buttons, is reached when any node inside it receives the tap.
    if (HasTapAction(node)) return receiver == &node;
    if (HoldsTapAction(node)) return IsWithin(receiver, &node);
    // A label or a picture: the tap goes to whatever it lies on.
    return !hit || IsWithin(hit, &node) || IsWithin(&node, receiver) || !IsDrawnOver(*hit, node);
}

template <class Test>
bool AnyTapHandler(const Node& node, Test test) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const auto* handler = dynamic_cast<const TapHandler*>(component.get());
        return handler && component->IsEnabled() && test(*handler);
    });
}

}  // namespace

std::vector<Node*> AllNodes(Node* root) {
    std::vector<Node*> nodes;
    // A given root is left out of the result, whereas the roots of scenes are included.
    if (root) {
        for (const auto& child : root->Children()) Collect(*child, nodes);
    } else {
        for (Node* scene : Scenes().Roots()) Collect(*scene, nodes);
    }
    return nodes;
}

const Text* LabelOf(const Node& node) {
    const Text* text = node.Get<Text>();
    return text && text->IsEnabled() && !text->GetText().empty() && text->GetColor().a > 0 ? text : nullptr;
}

bool HasTapAction(const Node& node) {
    return AnyTapHandler(node, [](const TapHandler&) { return true; });
}

std::optional<Rect> PlaceOf(const Node& node) {
    const auto bounds = Bounds(node);
    return bounds ? OnScreen(node, *bounds) : std::nullopt;
}

std::optional<Rect> VisiblePart(const Node& node) {
    const auto place = node.IsActive() ? PlaceOf(node) : std::nullopt;
    if (!place) return std::nullopt;
    Rect part = place->Intersection({{}, ScreenSize()});
    // Applies the masks of ancestors, up to and including the node with the nearest Canvas, but
    // not the node's own mask. On a screen 800 wide, a place from -50 to 150 becomes 0 to 150, and
    // a mask from 100 to 300 leaves 100 to 150.
    for (const Node* inner = &node; inner->Parent() && !inner->Get<Canvas>(); inner = inner->Parent()) {
        const Node& outer = *inner->Parent();
        const Mask* mask = outer.Get<Mask>();
        // A mask that has no place on the screen counts as empty and hides everything below it.
        if (mask && mask->IsEnabled()) part = part.Intersection(OnScreen(outer, outer.WorldRect()).value_or(Rect{}));
    }
    return part.IsEmpty() ? std::nullopt : std::optional(part);
}

std::optional<Vec2> TapPoint(const Node& node) {
    const auto part = VisiblePart(node);
    if (!part) return std::nullopt;
    for (const Vec2 point : SamplePoints(*part)) {
        if (Reaches(point, node)) return point;
    }
    return std::nullopt;
}

bool IsTappable(const Node& node) {
    const auto point = TapPoint(node);
    // The receiver is asked, not the node: a label counts as tappable through the button around
    // it.
    const Node* receiver = point ? TapReceiver(HitTest(*point)) : nullptr;
    return receiver && AnyTapHandler(*receiver, [](const TapHandler& handler) { return handler.AcceptsTaps(); });
}

std::vector<Vec2> SamplePoints(const Rect& area) {
    // Fractions of the area's size from its centre; staying below 0.5 keeps all 49 points inside.
    // For an area of 100 by 40 centred on (50, 20), the first points are (50, 20), (35, 20) and
    // (65, 20), and the last is (95, 38).
    constexpr float Offsets[] = {0, -0.15F, 0.15F, -0.3F, 0.3F, -0.45F, 0.45F};
    std::vector<Vec2> points;
    for (const float y : Offsets) {
        for (const float x : Offsets) points.push_back(area.Center() + area.Size() * Vec2{x, y});
    }
    return points;
}

}  // namespace vosk::playtest

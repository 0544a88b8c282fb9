#include "playtest/overlaps.h"

#include <fmt/core.h>

#include "engine/render/graphic.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "playtest/sight.h"

namespace vosk::playtest {
namespace {

using namespace engine;

/// Less than this, both ways, is a touch: a rounded corner or an outline.
constexpr float Slack = 2;
/// A bar lies at most this far from the top or the bottom edge.
constexpr float EdgeReach = 16;
/// The scenes whose marks are checked: the mine's world and its HUD. Another screen joins once its layout holds.
constexpr std::string_view CheckedScenes[] = {"Mine"};
/// The tag of what travels a route and passes the other things on its way, as it should; but no amount that one
/// carries may lie on another's.
constexpr std::string_view Traveller = "traveller";

struct Mark {
    const Node* node;
    const Node* scene;
    const Canvas* canvas;  ///< None in the world.
    Rect place;
    bool onButton;          ///< On a canvas: a button, or on one that is not a bar.
    const Node* traveller;  ///< What it travels with, if anything.
};

const Node& SceneOf(const Node& node) {
    const Node* root = &node;
    while (root->Parent()) root = root->Parent();
    return *root;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \n") == std::string_view::npos;
}

bool IsMark(const Node& node) {
    if (node.Name() == "Face") return true;
    if (const Text* label = LabelOf(node)) return label->GetColor().a >= 0.5F && !IsBlank(label->GetText());
    if (!HasTapAction(node)) return false;
    // A character takes taps too, over all of it; its face is what counts.
    if (node.IsUI()) return true;
    const auto* graphic = node.Get<Graphic>();
    return graphic && graphic->IsEnabled();
}

const Node* TravellerOf(const Node& node) {
    for (const Node* inner = &node; inner; inner = inner->Parent()) {
        if (inner->Tag() == Traveller) return inner;
    }
    return nullptr;
}

bool IsBar(const Rect& place) {
    const Vec2 screen = ScreenSize();
    return place.Size().x >= screen.x / 2 && place.Size().y <= screen.y / 4 &&
           (place.max.y >= screen.y - EdgeReach || place.min.y <= EdgeReach);
}

bool LiesOnButton(const Node& node) {
    for (const Node* inner = &node; inner && !inner->Get<Canvas>(); inner = inner->Parent()) {
        if (!HasTapAction(*inner)) continue;
        const auto part = VisiblePart(*inner);
        if (inner == &node || (part && !IsBar(*part))) return true;
    }
    return false;
}

bool Holds(const Node* outer, const Node* inner) {
    for (; inner; inner = inner->Parent()) {
        if (inner == outer) return true;
    }
    return false;
}

/// The band of the screen between the bars along its top and bottom edges, where the world is seen whole.
Rect ClearBand(const std::vector<Node*>& nodes) {
    const Vec2 screen = ScreenSize();
    Rect band{{}, screen};
    for (const Node* node : nodes) {
        if (!node->IsUI()) continue;
        const auto part = VisiblePart(*node);
        if (!part || !IsBar(*part)) continue;
        if (part->max.y >= screen.y - EdgeReach) band.max.y = std::min(band.max.y, part->min.y);
        if (part->min.y <= EdgeReach) band.min.y = std::max(band.min.y, part->max.y);
    }
    return band;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

bool Collide(const Mark& a, const Mark& b, const Rect& band) {
    if (a.scene != b.scene || Holds(a.node, b.node) || Holds(b.node, a.node)) return false;
    // A traveller passes everything but the amounts of the others.
    if ((a.traveller || b.traveller) && (!a.traveller || !b.traveller || a.traveller == b.traveller)) return false;
    if (a.canvas && b.canvas && a.canvas != b.canvas) return false;
    if (!a.canvas != !b.canvas) {
        // The world passes under the canvas's plates and labels; only its buttons, with their badges, stand on it.
        const Mark& world = a.canvas ? b : a;
        const Mark& piece = a.canvas ? a : b;
        if (!piece.onButton || !Contains(band, world.place)) return false;
    }
    const Rect common = a.place.Intersection(b.place);
    return common.Size().x > Slack && common.Size().y > Slack;
}

/// The colliding pairs, in tree order.
std::vector<std::pair<const Node*, const Node*>> CollidingPairs() {
    const std::vector<Node*> nodes = AllNodes();
    std::vector<Mark> marks;
    for (const Node* node : nodes) {
        if (!IsMark(*node)) continue;
        const Node* traveller = TravellerOf(*node);
        if (traveller && !LabelOf(*node)) continue;
        if (std::ranges::find(CheckedScenes, SceneOf(*node).Name()) == std::end(CheckedScenes)) continue;
        if (const auto part = VisiblePart(*node)) {
            const Canvas* canvas = node->IsUI() ? node->GetInParents<Canvas>() : nullptr;
            marks.push_back({node, &SceneOf(*node), canvas, *part, canvas && LiesOnButton(*node), traveller});
        }
    }
    const Rect band = ClearBand(nodes);
    std::vector<std::pair<const Node*, const Node*>> pairs;
    for (size_t i = 0; i < marks.size(); ++i) {
        for (size_t j = i + 1; j < marks.size(); ++j) {
            if (Collide(marks[i], marks[j], band)) pairs.emplace_back(marks[i].node, marks[j].node);
        }
    }
    return pairs;
}

}  // namespace

std::map<const Node*, std::vector<const Node*>> Overlaps() {
    std::map<const Node*, std::vector<const Node*>> overlaps;
    for (const auto& [one, other] : CollidingPairs()) {
        overlaps[one].push_back(other);
        overlaps[other].push_back(one);
    }
    return overlaps;
}

std::optional<std::string> MarksOverlapping() {
    std::string pairs;
    for (const auto& [one, other] : CollidingPairs()) {
        pairs += fmt::format("{}{} and {}", pairs.empty() ? "" : ", ", one->Path(), other->Path());
    }
    if (pairs.empty()) return std::nullopt;
    return "marks overlap: " + pairs;
}

}  // namespace vosk::playtest

/*
 * Turns what the game shows, logs and stores into JSON for replies. Nodes are chosen and measured
 * through the visibility helpers, and their places converted from design pixels to window pixels.
 * Events and preferences share one way of unpacking their variant values.
 */
#include "playtest/reports.h"

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "playtest/overlaps.h"
#include "playtest/sight.h"

namespace vosk::playtest {
namespace {

template <class Members>
void AddMembers(Json& object, const Members& members) {
    for (const auto& [name, value] : members)
        object[name] = std::visit([](const auto& held) { return Json(held); }, value);
}

// Gives left, top, width and height. The screen's y grows upwards and the window's downwards, so
// the upper left corner is made from min.x and max.y.
Json DescribeRect(const engine::Rect& place, const Viewport& viewport) {
    const engine::Vec2 corner = viewport.ToWindow({place.min.x, place.max.y});
    const engine::Vec2 size = viewport.ToWindow({place.max.x, place.min.y}) - corner;
    return {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)};
}

}  // namespace

Json DescribeNodes(const Viewport& viewport) {
    Json nodes = Json::array();
    const auto overlaps = Overlaps();
    for (const engine::Node* node : AllNodes()) {
        const engine::Text* label = LabelOf(*node);
        if (!(label || HasTapAction(*node)) || !VisiblePart(*node)) continue;
        // The rectangle is the whole place, not just the part in view. VisiblePart has a value
        // only if PlaceOf has one, so the dereference holds.
        Json entry = {{"path", node->Path()}, {"rect", DescribeRect(*PlaceOf(*node), viewport)}};
        if (label) {
            entry["text"] = label->GetText();
            entry["color"] = label->GetColor().ToHex();
            entry["overflow"] = label->Overflows();
        }
        if (HasTapAction(*node)) entry["tappable"] = IsTappable(*node);
        // The key is left out for a node without overlaps.
        if (const auto found = overlaps.find(node); found != overlaps.end()) {
            Json& paths = entry["overlaps"] = Json::array();
            for (const engine::Node* other : found->second) paths.push_back(other->Path());
        }
        nodes.push_back(std::move(entry));
    }
    return nodes;
}

Json Describe(const EventLog::Event& event) {
    Json object = {{"kind", event.kind}};
    AddMembers(object, event.details);
    // The group becomes a nested object, made before it is filled so that an empty one is written
    // as {} and not as null.
    if (!event.groupName.empty()) AddMembers(object[event.groupName] = Json::object(), event.group);
    return object;
}

Json Describe(const engine::Preferences& preferences) {
    Json object = Json::object();
    AddMembers(object, preferences.All());
    return object;
}

}  // namespace vosk::playtest

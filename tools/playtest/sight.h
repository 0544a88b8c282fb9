#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace vosk::engine {
class Node;
class Text;
}  // namespace vosk::engine

// What a player can see and reach. Places are on the screen, in design pixels from its lower left corner.
namespace vosk::playtest {

/// Every node below `root`, or in all scenes, in tree order; the inactive ones too.
std::vector<engine::Node*> AllNodes(engine::Node* root = nullptr);

/// The node's text, if it has one that draws anything.
const engine::Text* LabelOf(const engine::Node& node);
bool HasTapAction(const engine::Node& node);

/// The node's box; without one, a box around what it and its children draw. Empty for the world without a camera.
std::optional<engine::Rect> PlaceOf(const engine::Node& node);
/// What the screen's edges and the masks leave of that, if the node is active.
std::optional<engine::Rect> VisiblePart(const engine::Node& node);

/// Where a tap reaches the node, as near its middle as may be; nothing when it is hidden or covered.
std::optional<engine::Vec2> TapPoint(const engine::Node& node);
/// A tap reaches it, and whatever takes that tap would act on it.
bool IsTappable(const engine::Node& node);

/// Points spread over `area`, from its middle outwards.
std::vector<engine::Vec2> SamplePoints(const engine::Rect& area);

}  // namespace vosk::playtest

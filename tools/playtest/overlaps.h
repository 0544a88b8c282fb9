#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vosk::engine {
class Node;
}  // namespace vosk::engine

// Pieces that a layout places in the mine and its HUD, and that must not lie on each other: the marks. A mark is a
// visible text, a visible button (one that draws itself, as the world's plates do, or any button of a canvas), or a
// node named "Face", the box of a character's face. Two marks of one scene collide when their visible parts overlap,
// unless one holds the other (a badge on its button) or they lie on different canvases. A mark of the world collides
// only with the buttons of a canvas and what lies on them, and only while it lies whole between the bars along the top
// and the bottom edge of the screen, under which the world scrolls out of sight. What is tagged "traveller" (a worker
// on its route, the cage, a flying amount) passes the rest on its way, but the amount that it shows collides with
// another traveller's.
namespace vosk::playtest {

/// For each mark that collides, the marks it collides with.
std::map<const engine::Node*, std::vector<const engine::Node*>> Overlaps();

/// Nothing while no two marks collide, or else the pairs that do.
std::optional<std::string> MarksOverlapping();

}  // namespace vosk::playtest
